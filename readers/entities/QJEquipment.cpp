/*
 * Copies and compares instruments by their texts. The comparison reads the description while Clone
 * leaves it out, so a copy equals its source only if the source has no description.
 */
#include <tessaline/readers/entities/QJEquipment.h>

#include <tessaline/platform/system/Services.h>

namespace tesl {

Ref<QJEquipment> QJEquipment::Create() { return MakeRef<QJEquipment>(); }

Ref<QJEquipment> QJEquipment::Clone() {
    Ref<QJEquipment> copy = Create();
    copy->put_Instrument(instrument_);
    copy->put_Model(model_);
    copy->put_SerialNumber(serialNumber_);
    return copy;
}

Boolean QJEquipment::Equals(const Ref<IObject>& other) {
    const Ref<IEquipment> equipment = query<IEquipment>(other);
    // Must come before the comparison, which reads through equipment.
    if (!equipment) {
        CurrentServices().MessageBox("Not type of Equipment", vbOKOnly, {});
        return false;
    }
    return instrument_ == equipment->Instrument() && serialNumber_ == equipment->SerialNumber() &&
           model_ == equipment->Model() && description_ == equipment->Description();
}

}  // namespace tesl
