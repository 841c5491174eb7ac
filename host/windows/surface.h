// A bitmap in memory for an area to draw on. Under Wine a draw paints all of its device context, so each
// area gets a surface of its own, of which only the area's rectangle is copied to the window.
#pragma once

#include <windows.h>

#include <filesystem>

#include "host/host.h"

namespace host {

class Surface {
public:
    Surface(int width, int height);
    Surface(const Surface&) = delete;
    ~Surface();

    HDC context() const { return context_; }

    // As 0xRRGGBB.
    int32_t Pixel(int x, int y) const;
    // To the same place in the target.
    void CopyTo(HDC target, Rect rect) const;
    bool SavePng(const std::filesystem::path& file) const;

private:
    HDC context_;
    HBITMAP bitmap_;
    HGDIOBJ original_;
};

}  // namespace host
