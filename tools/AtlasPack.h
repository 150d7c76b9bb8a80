// The placeholder atlas builder's parts: reading a frame list, packing the
// frames in rows, and writing the frame-list property list and the PNG.
#pragma once

#include <string>
#include <vector>

namespace atlas {

struct Frame {
    std::string name;
    int width = 0;
    int height = 0;
    int x = 0;  // placed position, top-left origin
    int y = 0;
};

// Lines "name width height"; blank lines and lines starting with '#' are
// skipped. False with `error` set on a malformed line.
bool readList(const std::string& text, std::vector<Frame>& frames, std::string& error);

// Places the frames left to right in rows no wider than `maxWidth` (or the
// widest frame), `padding` pixels apart; returns the image size.
void pack(std::vector<Frame>& frames, int maxWidth, int padding, int& width, int& height);

// The frame list in the common layout, naming `textureFileName`.
std::string framePlist(const std::vector<Frame>& frames, const std::string& textureFileName,
                       int width, int height);

// An RGBA PNG with every frame filled in a colour of its own.
bool writePng(const std::vector<Frame>& frames, int width, int height, std::string& out);

}  // namespace atlas
