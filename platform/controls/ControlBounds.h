#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// Position and size of a visible control inside its window, in twips.
class TESL_API ControlBounds {
public:
    ControlBounds(Double left, Double top, Double width, Double height)
        : left_(left), top_(top), width_(width), height_(height) {}
    virtual ~ControlBounds() = default;

    Double Left() const { return left_; }
    Double Top() const { return top_; }
    Double Width() const { return width_; }
    Double Height() const { return height_; }
    void put_Width(Double value) { Size(value, height_); }
    void put_Height(Double value) { Size(width_, value); }
    // Sets both dimensions at once, as the container of the control does.
    void Size(Double width, Double height);

protected:
    // After a change of width or height.
    virtual void Resized() {}

private:
    Double left_;
    Double top_;
    Double width_;
    Double height_;
};

}  // namespace tesl
