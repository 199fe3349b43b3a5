#pragma once

#include <string>
#include <vector>

// A list of single-byte text lines: the unit in which every data file is read and written.
class TStringList {
public:
    int Count() const { return static_cast<int>(lines_.size()); }

    // Raise ListIndexError beyond the list.
    const std::string& Strings(int index) const;
    void SetStrings(int index, std::string line);
    void Delete(int index);
    // Deletes count lines from index on, moving the lines below up once.
    void DeleteRange(int index, int count);

    void Append(std::string line) { lines_.push_back(std::move(line)); }
    void Clear() { lines_.clear(); }
    const std::vector<std::string>& Lines() const { return lines_; }

    // Bytes as they are, no character set conversion. Lines end at CR LF, a lone CR or a
    // lone LF; a line end at the very end opens no empty line. A NUL byte is kept in its line, so
    // that nothing after it is lost when the lines are written back.
    void LoadFromFile(const std::string& fileName);
    void SetText(const std::string& bytes);

    // Every line followed by CR LF. The file is replaced only once the new text is wholly
    // written, so a failed write leaves the old file as it was.
    void SaveToFile(const std::string& fileName) const;
    std::string Text() const;

    bool operator==(const TStringList&) const = default;

private:
    void CheckIndex(int index) const;

    std::vector<std::string> lines_;
};
