// kvt: enciphers or deciphers a file with the build's ".kvt" key. The XOR is
// its own inverse, so the same command does both ways:
//   kvt IN OUT
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/resources/Kvt.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kvt IN OUT  (enciphers a plain file, deciphers a .kvt one)\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "kvt: cannot read %s\n", argv[1]);
        return 1;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::kvt::apply(bytes);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        std::fprintf(stderr, "kvt: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
