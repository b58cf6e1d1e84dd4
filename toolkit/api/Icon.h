#pragma once
// A picture for a window, a button or a picture control: the content of an
// image file (SVG, PNG or XPM text, for instance) and the size it is shown at.

#include <string>

namespace toolkit {

struct Icon {
    std::string imageData;  // an image file's bytes
    int width = 32;         // pixels
    int height = 32;
};

}  // namespace toolkit
