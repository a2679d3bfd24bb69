#include "excel/format/compound_file.h"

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

// The "Workbook" stream of the compound file, or nullptr; a damaged stream is reported as none.
GsfInput* workbookChild(GsfInfile* ole) {
    const int count = gsf_infile_num_children(ole);
    for (int i = 0; i < count; ++i) {
        const char* name = gsf_infile_name_by_index(ole, i);
        if (name && qstrcmp(name, "Workbook") == 0) {
            GError* error = nullptr;
            auto* klass = reinterpret_cast<GsfInfileClass*>(G_OBJECT_GET_CLASS(ole));
            GsfInput* child = klass->child_by_index(ole, i, &error);
            if (error)
                g_error_free(error);
            return child;
        }
    }
    return nullptr;
}

} // namespace

std::optional<WorkbookStream> readWorkbookStream(QByteArrayView file) {
    quietContainerMessages();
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
    // The bytes lie in the stream's own copy or in the file's bytes under the compound file.
    struct Owner {
        Owned<GsfInfile> ole;
        Owned<GsfInput> stream;
    };
    return WorkbookStream{QByteArrayView(bytes, static_cast<qsizetype>(size)),
                          std::make_shared<Owner>(Owner{std::move(ole), std::move(stream)})};
}

std::optional<QByteArray> writeWorkbookFile(QByteArrayView stream) {
    Owned<GsfOutput> memory(gsf_output_memory_new());
    // Closing the compound file closes the memory output under it too.
    {
        Owned<GsfOutfile> ole(gsf_outfile_msole_new(memory.get()));
        if (!ole)
            return std::nullopt;
        Owned<GsfOutput> child(gsf_outfile_new_child(ole.get(), "Workbook", FALSE));
        if (!child)
            return std::nullopt;
        const bool written = gsf_output_write(child.get(), static_cast<size_t>(stream.size()),
                                              reinterpret_cast<const guint8*>(stream.data()));
        const bool closed = gsf_output_close(child.get()) && gsf_output_close(GSF_OUTPUT(ole.get()));
        if (!written || !closed)
            return std::nullopt;
    }
    const auto size = gsf_output_size(memory.get());
    const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()));
    return QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
}

} // namespace excel::compound
