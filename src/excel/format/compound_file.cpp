#include "excel/format/compound_file.h"

#include "excel/format/compound_directory.h"

#include <QList>
#include <QtGlobal>
#include <gsf/gsf-infile-impl.h>
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>
#include <memory>
#include <set>

namespace excel::compound {

namespace {

// Releases a GObject reference when it goes out of scope.
struct Unref {
    void operator()(void* object) const {
        if (object)
            g_object_unref(object);
    }
};
template <typename T> using Owned = std::unique_ptr<T, Unref>;

// Damaged files are expected: the container library's complaints about them are not shown.
void quietContainerMessages() {
    static const bool quiet = [] {
        g_log_set_handler(
            "libgsf:msole", static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING),
            [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
        return true;
    }();
    Q_UNUSED(quiet);
}

// The child at `index` of a storage, or nullptr; a damaged child is reported as none.
GsfInput* childAt(GsfInfile* storage, int index) {
    GError* error = nullptr;
    auto* klass = reinterpret_cast<GsfInfileClass*>(G_OBJECT_GET_CLASS(storage));
    GsfInput* child = klass->child_by_index(storage, index, &error);
    if (error)
        g_error_free(error);
    return child;
}

// The name of the workbook stream.
constexpr char workbookName[] = "Workbook";

// The "Workbook" stream of the compound file, or nullptr; a damaged stream is reported as none.
GsfInput* workbookChild(GsfInfile* ole) {
    const int count = gsf_infile_num_children(ole);
    for (int i = 0; i < count; ++i) {
        const char* name = gsf_infile_name_by_index(ole, i);
        if (name && qstrcmp(name, workbookName) == 0)
            return childAt(ole, i);
    }
    return nullptr;
}

// Storages nested deeper than this are no workbook's: their entries are not kept.
constexpr int maxDepth = 16;

// The class id and the children of a storage, each stream with its contents; `skip` names root entries not
// kept. Children that cannot be read are left out, and so is a stream larger than the `budget` of bytes
// left to the kept streams.
void readStorage(GsfInfile* storage, Entry& entry, int depth, qsizetype& budget,
                 const QList<QByteArray>& skip = {}) {
    guint8 classId[16];
    if (gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(storage), classId))
        entry.classId = QByteArray(reinterpret_cast<const char*>(classId), sizeof classId);
    const int count = gsf_infile_num_children(storage);
    for (int i = 0; i < count; ++i) {
        const char* name = gsf_infile_name_by_index(storage, i);
        if (!name || skip.contains(QByteArray(name)))
            continue;
        Owned<GsfInput> child(childAt(storage, i));
        if (!child)
            continue;
        Entry kept{name, false, {}, {}, {}};
        if (GSF_IS_INFILE(child.get()) && gsf_infile_num_children(GSF_INFILE(child.get())) >= 0) {
            if (depth >= maxDepth)
                continue;
            kept.isStorage = true;
            readStorage(GSF_INFILE(child.get()), kept, depth + 1, budget);
        } else {
            const gsf_off_t size = gsf_input_size(child.get());
            if (size > budget)
                continue;
            const guint8* bytes =
                size > 0 ? gsf_input_read(child.get(), static_cast<size_t>(size), nullptr) : nullptr;
            if (size > 0 && !bytes)
                continue;
            budget -= size;
            kept.bytes = QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
        }
        entry.children.push_back(std::move(kept));
    }
}

// Names in the order the format gives the names of one storage.
struct NameOrder {
    bool operator()(const QString& a, const QString& b) const { return compareNames(a, b) < 0; }
};
// Names of one storage, each once as the format tells names apart.
using Names = std::set<QString, NameOrder>;

// Writes the class id and the children of a storage into `storage`, each name once beside the `names` written
// before (a child whose name the format takes for one of them is left out); false when one cannot be written.
bool writeStorage(GsfOutfile* storage, const Entry& entry, Names names = {}) {
    if (entry.classId.size() == 16)
        gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(storage),
                                       reinterpret_cast<const guint8*>(entry.classId.constData()));
    for (const Entry& child : entry.children) {
        if (!names.insert(QString::fromUtf8(child.name)).second)
            continue;
        Owned<GsfOutput> output(gsf_outfile_new_child(storage, child.name.constData(), child.isStorage));
        if (!output)
            return false;
        const bool written = child.isStorage
                                 ? writeStorage(GSF_OUTFILE(output.get()), child)
                                 : gsf_output_write(output.get(), static_cast<size_t>(child.bytes.size()),
                                                    reinterpret_cast<const guint8*>(child.bytes.constData()));
        if (!gsf_output_close(output.get()) || !written)
            return false;
    }
    return true;
}

} // namespace

std::optional<WorkbookStream> readWorkbookStream(QByteArrayView file) {
    quietContainerMessages();
    if (Directory(file).reachable(maxEntries) > maxEntries)
        throw DamagedFile{};
    // libgsf reads a name that fills its field as none when its length counts a terminator past the field:
    // it reads a copy that gives such names the field's length.
    const std::optional<QByteArray> marked = withFullNamesMarked(file);
    if (marked)
        file = *marked;
    Owned<GsfInput> input(
        gsf_input_memory_new(reinterpret_cast<const guint8*>(file.data()), file.size(), FALSE));
    if (!input)
        return std::nullopt;
    GError* error = nullptr;
    Owned<GsfInfile> ole(gsf_infile_msole_new(input.get(), &error));
    if (error)
        g_error_free(error);
    if (!ole)
        return std::nullopt;
    Owned<GsfInput> stream(workbookChild(ole.get()));
    if (!stream)
        return std::nullopt;
    const gsf_off_t size = gsf_input_size(stream.get());
    if (size < 0 || size > file.size())
        return std::nullopt;
    if (size == 0)
        return WorkbookStream{};
    const guint8* bytes = gsf_input_read(stream.get(), static_cast<size_t>(size), nullptr);
    if (!bytes)
        return std::nullopt;
    // Every stream lies in the file once: together they are no larger than the file.
    qsizetype budget = file.size() - size;
    Entry others{{}, true, {}, {}, {}};
    readStorage(ole.get(), others, 0, budget, {QByteArray(workbookName), QByteArrayLiteral("Book")});
    // The bytes lie in the stream's own copy or in the file's bytes under the compound file (or in their
    // marked copy).
    struct Owner {
        QByteArray marked;
        Owned<GsfInfile> ole;
        Owned<GsfInput> stream;
    };
    return WorkbookStream{
        QByteArrayView(bytes, static_cast<qsizetype>(size)),
        std::make_shared<Owner>(Owner{marked.value_or(QByteArray()), std::move(ole), std::move(stream)}),
        std::move(others)};
}

std::optional<QByteArray> writeWorkbookFile(QByteArrayView stream, const Entry& others) {
    Owned<GsfOutput> memory(gsf_output_memory_new());
    // Closing the compound file closes the memory output under it too.
    {
        Owned<GsfOutfile> ole(gsf_outfile_msole_new(memory.get()));
        if (!ole)
            return std::nullopt;
        // The workbook stream takes the first entry after the root: xlrd finds a stream of 4096 bytes or more
        // only among the directory's first 250 entries.
        Owned<GsfOutput> child(gsf_outfile_new_child(ole.get(), workbookName, FALSE));
        if (!child)
            return std::nullopt;
        const bool written = gsf_output_write(child.get(), static_cast<size_t>(stream.size()),
                                              reinterpret_cast<const guint8*>(stream.data()));
        if (!gsf_output_close(child.get()) || !written)
            return std::nullopt;
        if (!writeStorage(ole.get(), others, {QString::fromLatin1(workbookName)}) ||
            !gsf_output_close(GSF_OUTPUT(ole.get())))
            return std::nullopt;
    }
    const auto size = gsf_output_size(memory.get());
    const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()));
    QByteArray file(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    markFullNames(file);
    balanceStorages(file);
    return file;
}

} // namespace excel::compound
