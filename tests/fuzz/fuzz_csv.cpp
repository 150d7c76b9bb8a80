// The CSV reader: any bytes give a table that answers every cell, inside or
// outside it, with a valid text, and conversions that never overflow.
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "data/CSVFile.h"
#include "engine/resources/AssetCaches.h"

namespace {

// The table is read from a file in shared memory, as the game reads assets.
const std::string& scratchPath() {
    static const std::string path = "/dev/shm/sb_fuzz_csv_" + std::to_string(getpid()) + ".csv";
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    // Tables are cached by path, and every input is written to the same one:
    // without this each input after the first would read the first's table.
    engine::clearAssetCaches();
    {
        FILE* f = std::fopen(scratchPath().c_str(), "wb");
        if (!f) return 0;
        if (size > 0) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    std::istringstream unused;
    CSVFile table(unused, ",");
    FUZZ_CHECK(table.openFile(scratchPath().c_str()));
    const int rows = table.rowCount();
    for (int r = -1; r <= rows; ++r) {
        // Every cell of the first rows, the edges of the rest.
        const int lastCol = r < 32 ? 24 : 1;
        for (int c = -1; c <= lastCol; ++c) {
            const char* cell = table.getData(r, c);
            FUZZ_CHECK(cell != nullptr);
            (void)CsvCellToInt(cell);
            (void)CsvCellToFloat(cell);
        }
        FUZZ_CHECK(*table.getData(r, 1 << 20) == '\0');
    }
    FUZZ_CHECK(*table.getData(rows, 0) == '\0');
    return 0;
}
