/*
 * Reads separated text tables into rows of strings and hands out single cells. openFile and
 * openFor both go through read, which takes the parsed rows from a cache shared by all CSVFile
 * objects and appends a copy to this object's own rows; getData then looks cells up there. Reading
 * a second file therefore adds its rows after those of the first. The functions at the end turn a
 * cell's text into a number.
 */
#include "data/CSVFile.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>

#include "data/IntMath.h"
#include "engine/base/Log.h"
#include "engine/resources/AssetCaches.h"
#include "engine/resources/FileCache.h"
#include "engine/resources/FileUtils.h"

// The stream is not read; the object starts without rows, as with the other constructor.
CSVFile::CSVFile(std::istream& /*stream*/, std::string separator) : CSVFile(std::move(separator)) {}

CSVFile::CSVFile(std::string separator) : separator_(std::move(separator)) {}

// Warns on every failed call, unlike openFor, which reports a damage once.
bool CSVFile::openFile(const char* path) {
    if (read(path)) return true;
    engine::logAt(engine::LogLevel::Warn, "CSVFile: cannot read %s", path ? path : "(null)");
    return false;
}

// The rows of each table file, parsed once per separator: a table read again
// (a popup opening twice, a level started again) costs no file read. A
// damage is warned about once, however many readers meet it, until the
// caches are cleared (a new asset pack, a file written again).
namespace {

using Rows = std::vector<std::vector<std::string>>;
// Handed to each separator's cache separately, not divided among them.
constexpr size_t kTableCacheBytes = 8u << 20;

// Keyed by separator because the same file splits into different fields under another one.
std::map<std::string, engine::FileCache<Rows>>& tableCaches() {
    static std::map<std::string, engine::FileCache<Rows>> caches;
    return caches;
}

std::set<std::string>& warnedDamages() {
    static std::set<std::string> warned;
    return warned;
}

// The warnings go with the rows, so a damage still present after the clear is reported again.
void clearTableCaches() {
    tableCaches().clear();
    warnedDamages().clear();
}

// One warning for `damage` (the file and what it lacks) and `result`.
void warnDamage(const std::string& damage, const char* result) {
    // The damage alone is the key: a later reader with the same damage but another `result` stays
    // quiet.
    if (!warnedDamages().insert(damage).second) return;
    engine::logAt(engine::LogLevel::Warn, "CSVFile: %s; %s", damage.c_str(), result);
}

// `name` followed by the formatted text.
[[gnu::format(printf, 2, 3)]] std::string format(const char* name, const char* pattern, ...) {
    // The limit covers only the formatted part; the name is joined afterwards, so a long path is
    // not cut.
    char text[80];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(text, sizeof text, pattern, args);
    va_end(args);
    return name + std::string(text);
}

}  // namespace

// Checks that each row from firstRow to lastRow reaches lastColumn and reports the first that does
// not. With lastRow 3 and a file of three rows, the warning says it ends after row 2. The rows
// that were read stay in the object even when the answer is false.
bool CSVFile::openFor(const char* path, const TableNeeds& needs, const char* result) {
    const char* name = path ? path : "(null)";
    // Rows from earlier files come first, so the needs are counted from this file's own start.
    const size_t before = rows_.size();
    if (!read(path)) {
        warnDamage(name + std::string(" cannot be read"), result);
        return false;
    }
    const int rows = static_cast<int>(rows_.size() - before);
    const int column = std::max(needs.lastColumn, 0);
    const int first = std::max(needs.firstRow, 0);
    // Handled apart from the loop, which would report an end after row -1, or pass the file if the
    // range of rows were empty.
    if (rows == 0) {
        warnDamage(format(name, " is empty: no row %d, column %d", first, column), result);
        return false;
    }
    for (int row = first; row <= needs.lastRow; ++row) {
        if (row >= rows) {
            warnDamage(
                format(name, " ends after row %d: no row %d, column %d", rows - 1, row, column),
                result);
            return false;
        }
        const int fields = static_cast<int>(rows_[before + row].size());
        // Columns count from 0, so column 2 needs three fields.
        if (fields <= column) {
            warnDamage(
                format(name, " row %d ends after column %d: no column %d", row, fields - 1, column),
                result);
            return false;
        }
    }
    return true;
}

bool CSVFile::read(const char* path) {
    auto& caches = tableCaches();
    // The map is empty on the first read and again after a clear, so the clearer is registered at
    // both times.
    if (caches.empty()) engine::addAssetCacheClearer(&clearTableCaches);
    auto& cache = caches.try_emplace(separator_, kTableCacheBytes).first->second;
    const std::string name = path ? path : "";
    auto rows = cache.fetch(name, [this, &name]() -> engine::FileCache<Rows>::Loaded {
        engine::FileUtils& files = engine::FileUtils::instance();
        const std::string full = files.fullPathForFilename(name);
        std::string bytes;
        if (full.empty() || !files.readAbsolute(full, bytes)) return {};
        // The table ends at the first zero byte, as a C string would.
        if (const size_t nul = bytes.find('\0'); nul != std::string::npos) bytes.resize(nul);
        auto parsed = std::make_shared<Rows>();
        std::vector<std::string> lines;
        StringSplit(bytes, lines, '\n');
        for (const std::string& line : lines) {
            std::vector<std::string> fields;
            split(fields, line);
            parsed->push_back(std::move(fields));
        }
        // The extra byte gives even an empty file a size above zero.
        return {std::move(parsed), bytes.size() + 1, true};
    });
    if (!rows) return false;
    // Copied, so the cached rows stay as parsed for the next reader.
    rows_.insert(rows_.end(), rows->begin(), rows->end());
    return true;
}

// A cell outside the table reads as an empty text, never null. The pointer otherwise leads into
// this object's rows and must not outlive them.
const char* CSVFile::getData(int row, int col) const {
    if (row < 0 || col < 0 || static_cast<size_t>(row) >= rows_.size()) return "";
    const std::vector<std::string>& fields = rows_[row];
    return static_cast<size_t>(col) < fields.size() ? fields[col].c_str() : "";
}

// A run of delimiters counts as one, and those at either end add nothing: "a\n\nb\n" gives "a" and
// "b". Blank lines therefore take no row number.
void CSVFile::StringSplit(const std::string& text, std::vector<std::string>& list, char delimiter) {
    size_t begin = text.find_first_not_of(delimiter);
    while (begin != std::string::npos) {
        const size_t end = text.find(delimiter, begin);
        list.push_back(text.substr(begin, end == std::string::npos ? end : end - begin));
        if (end == std::string::npos) break;
        begin = text.find_first_not_of(delimiter, end);
    }
}

// The helpers return the position of the separator that ended the field, or the line's length, and
// one more steps past it. "a,,b" gives three fields with an empty middle one, but "a," gives just
// "a". A quote matters only as a field's first character.
void CSVFile::split(std::vector<std::string>& fields, const std::string& line) const {
    const int length = static_cast<int>(line.size());
    int i = 0;
    while (i < length) {
        std::string field;
        const int j = line[i] == '"' ? advquoted(line, field, i + 1) : advplain(line, field, i);
        fields.push_back(std::move(field));
        i = j + 1;
    }
}

// Any one character of separator_ ends a field; a longer separator is a set of characters, not a
// sequence.
size_t CSVFile::fieldEnd(const std::string& line, size_t from) const {
    const size_t at = line.find_first_of(separator_, from);
    return at == std::string::npos ? line.size() : at;
}

int CSVFile::advplain(const std::string& line, std::string& field, int start) const {
    const size_t from = static_cast<size_t>(start) < line.size() ? start : line.size();
    const size_t end = fieldEnd(line, from);
    field.assign(line, from, end - from);
    return static_cast<int>(end);
}

// `start` is just past the opening quote. Separators inside the quotes are kept and a doubled
// quote stands for one, so "a,""b""" reads as a,"b". Without a closing quote the field runs to the
// end of the line.
int CSVFile::advquoted(const std::string& line, std::string& field, int start) const {
    field.clear();
    size_t j = static_cast<size_t>(start) < line.size() ? start : line.size();
    for (; j < line.size(); ++j) {
        if (line[j] != '"') {
            field += line[j];
        } else if (j + 1 < line.size() && line[j + 1] == '"') {
            field += '"';
            ++j;
        } else {
            const size_t end = fieldEnd(line, j + 1);
            // Text between the closing quote and the separator still belongs to the field: "ab"cd
            // gives abcd.
            field.append(line, j + 1, end - (j + 1));
            return static_cast<int>(end);
        }
    }
    return static_cast<int>(line.size());
}

// Reading stops at the first character that does not fit, so "12x" gives 12 and a cell without a
// number 0. The wider type lets 3000000000 reach SaturateToInt intact.
int CsvCellToInt(const char* cell) {
    if (!cell) return 0;
    const long long value = std::strtoll(cell, nullptr, 10);
    return SaturateToInt(value);
}

// A null or non-numeric cell gives 0. strtof takes its decimal point from the C locale.
float CsvCellToFloat(const char* cell) {
    return cell ? std::strtof(cell, nullptr) : 0.f;
}
