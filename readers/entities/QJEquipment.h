#pragma once
#include <tessaline/core/model/IEquipment.h>
#include <tessaline/platform/automation/Ref.h>

namespace tesl {

// One instrument used by the survey party.
class QJEquipment final : public IEquipment {
public:
    static Ref<QJEquipment> Create();

    void put_Instrument(const Text& value) { instrument_ = value; }
    void put_Description(const Text& value) { description_ = value; }
    void put_Model(const Text& value) { model_ = value; }
    void put_SerialNumber(const Text& value) { serialNumber_ = value; }

    // Instrument, serial number and model; the description stays empty.
    Ref<QJEquipment> Clone();
    // Whether other is equipment with the same four texts (case counts). Anything else, no
    // object included, is answered false after the message box "Not type of Equipment".
    Boolean Equals(const Ref<IObject>& other);

    Text Instrument() override { return instrument_; }
    Text SerialNumber() override { return serialNumber_; }
    Text Model() override { return model_; }
    Text Description() override { return description_; }

private:
    Text instrument_;
    Text serialNumber_;
    Text model_;
    Text description_;
};

}  // namespace tesl
