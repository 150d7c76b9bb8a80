// A comma-separated table read whole from an asset and queried cell by cell.
//
// Lines are cut on '\n' only (runs of newlines give no empty rows; a '\r'
// stays at the end of its line's last field). Fields end at any character of
// the separator; a field starting with a double quote may hold separators
// and doubled quotes, and text between its closing quote and the next
// separator is appended to it. A line ending in a separator has no empty last
// field. Row 0 is the table's header. Missing cells read as "".
#pragma once

#include <istream>
#include <string>
#include <vector>

// The cells a table reader reads: rows `firstRow` to `lastRow` (row 0 is the
// header), each through column `lastColumn`. Needs whose rows run backwards
// name no cell: any table that was read and holds a row meets them.
struct TableNeeds {
    int firstRow;
    int lastRow;
    int lastColumn;
};

class CSVFile {
public:
    // The stream is not read; only the separator is kept.
    CSVFile(std::istream& stream, std::string separator);
    // The same without a stream: a reader that makes no stream spares the
    // program the streams' set-up (their locale), a cost at every start.
    explicit CSVFile(std::string separator);

    // Appends the rows of the asset at `path` (text up to its first NUL
    // byte). False, with the table unchanged, when the file cannot be read.
    bool openFile(const char* path);
    // Appends the rows of the asset at `path` for a reader that needs the
    // cells `needs` names. When the file cannot be read or lacks one of them
    // (emptied, cut short, garbled), one warning is logged naming the file,
    // the first missing row and column, and `result`, what the reader gives
    // instead, and false is returned; the rows that were read stay readable.
    bool openFor(const char* path, const TableNeeds& needs, const char* result);
    // The cell's text, or "" when row or col lies outside the table or that
    // row. Valid while the table lives.
    const char* getData(int row, int col) const;

    // Tokens of `text` between runs of `delimiter`; no empty tokens.
    static void StringSplit(const std::string& text, std::vector<std::string>& list,
                            char delimiter);
    // The fields of one line.
    void split(std::vector<std::string>& fields, const std::string& line) const;
    // One field from `start` (just after its opening quote for advquoted);
    // returns the index of the separator that ends it, or the line length.
    int advquoted(const std::string& line, std::string& field, int start) const;
    int advplain(const std::string& line, std::string& field, int start) const;

    int rowCount() const { return static_cast<int>(rows_.size()); }

private:
    bool read(const char* path);
    size_t fieldEnd(const std::string& line, size_t from) const;

    std::vector<std::vector<std::string>> rows_;
    std::string separator_;
};

// Cell conversions: leading blanks skipped, stop at the first character that
// cannot continue the number, 0 for text that starts with none. Ints hold at
// the int range instead of overflowing.
int CsvCellToInt(const char* cell);
float CsvCellToFloat(const char* cell);
