/*
 * Move-only owner of a GDI handle: a move hands the handle over and nulls the source, so only one
 * owner calls DeleteObject, and reset deletes the old handle before taking the new one.
 */
#pragma once

#include <windows.h>

#include <utility>

namespace quendal {

// Owns one GDI object (font, brush) and deletes it once.
template <class Handle> class GdiObject {
public:
    GdiObject() = default;
    explicit GdiObject(Handle handle) : handle_(handle) {}
    ~GdiObject() { reset(); }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    GdiObject(GdiObject&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    GdiObject& operator=(GdiObject&& other) noexcept
    {
        if (this != &other) {
            // The self-check keeps a self-move from deleting the handle it would then keep.
            reset(std::exchange(other.handle_, nullptr));
        }
        return *this;
    }

    Handle get() const { return handle_; }

    void reset(Handle handle = nullptr)
    {
        if (handle_) {
            DeleteObject(handle_);
        }
        handle_ = handle;
    }

private:
    Handle handle_ = nullptr;
};

using Font = GdiObject<HFONT>;
using Brush = GdiObject<HBRUSH>;

}  // namespace quendal
