#pragma once

#include "excel/format/file_stamp.h"
#include "excel/format/kept_records.h"
#include "excel/format/sheet.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace excel {

// The most sheets a workbook may hold; a file with more is no song and is refused as damaged.
constexpr int maxSheets = 256;

// One workbook: its name, the file it came from or went to, its sheets and which of them is active.
class Book {
public:
    explicit Book(QString name) : name_(std::move(name)) {}

    // The file name with its extension, which also names its window.
    const QString& name() const { return name_; }
    // The full path of its file; empty for a workbook never saved.
    const QString& path() const { return path_; }
    // Takes `path` as the workbook's file, and its file name as its name.
    void setPath(const QString& path);

    const std::vector<std::shared_ptr<Sheet>>& sheets() const { return sheets_; }
    int sheetCount() const { return static_cast<int>(sheets_.size()); }
    // The sheet at a 0-based position.
    Sheet& sheet(int index) const { return *sheets_[index]; }
    // Adds a sheet of that name at a 0-based position and returns it.
    Sheet& insertSheet(int index, const QString& name);
    // The 0-based position of `sheet`, or -1.
    int indexOf(const Sheet* sheet) const;

    int activeIndex() const { return activeIndex_; }
    void setActiveIndex(int index) { activeIndex_ = index; }
    Sheet& activeSheet() const { return *sheets_[activeIndex_]; }

    // The texts of the cells of every sheet.
    TextPool& texts() const { return *texts_; }

    bool isModified() const { return modified_; }
    void setModified(bool modified) { modified_ = modified; }

    // Its file as it was when last read or written here; nothing for a workbook never read or saved.
    const std::optional<files::FileStamp>& fileStamp() const { return fileStamp_; }
    void setFileStamp(std::optional<files::FileStamp> stamp) { fileStamp_ = stamp; }

    // True when it was opened read-only: its own file is not written.
    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

    // The workbook's other records as the file held them; null for a workbook the program made.
    const std::shared_ptr<const KeptBook>& kept() const { return kept_; }
    void setKept(std::shared_ptr<const KeptBook> kept) { kept_ = std::move(kept); }

private:
    QString name_;
    QString path_;
    std::shared_ptr<TextPool> texts_ = std::make_shared<TextPool>();
    std::vector<std::shared_ptr<Sheet>> sheets_;
    int activeIndex_ = 0;
    bool modified_ = false;
    bool readOnly_ = false;
    std::optional<files::FileStamp> fileStamp_;
    std::shared_ptr<const KeptBook> kept_;
};

} // namespace excel
