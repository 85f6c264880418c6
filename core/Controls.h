#pragma once

#include "core/runtime/CheckedInt.h"

#include <cstdint>
#include <string>

namespace kestrov {

// The controls of the main window as the game rules touch them. Positions
// and sizes are in the container's units: twips on the window, field units
// inside Field once its scale is set.

class IPictureBox {
public:
    virtual ~IPictureBox() = default;
    virtual void SetLeft(float left) = 0;
    virtual float Width() const = 0;
    virtual float Height() const = 0;
    virtual void SetWidth(float width) = 0;
    virtual void SetHeight(float height) = 0;
    virtual void SetBackColor(Int32 color) = 0;
    // Left edge x1, top edge y1, right edge x2, bottom edge y2, in user units.
    virtual void SetScale(float x1, float y1, float x2, float y2) = 0;
    virtual void SetDotSize(Int16 pixels) = 0;
    virtual void Clear() = 0;
    virtual void DrawDot(float x, float y, Int32 color) = 0;
    virtual void ShowTitlePicture() = 0;
    virtual void ClearPicture() = 0;
};

class IImage {
public:
    virtual ~IImage() = default;
    virtual void SetLeft(float left) = 0;
    virtual void SetTop(float top) = 0;
};

class IFrame {
public:
    virtual ~IFrame() = default;
    virtual void SetVisible(bool visible) = 0;
};

class ILabel {
public:
    virtual ~ILabel() = default;
    virtual void SetText(const std::string& caption) = 0;
};

class ITimer {
public:
    virtual ~ITimer() = default;
    virtual void SetEnabled(bool enabled) = 0;
    // How long ago the next tick fell due without having come; 0 when it is
    // not yet due.
    virtual std::uint32_t OverdueMs() = 0;
};

class IMenuItem {
public:
    virtual ~IMenuItem() = default;
    virtual void SetText(const std::string& caption) = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

} // namespace kestrov
