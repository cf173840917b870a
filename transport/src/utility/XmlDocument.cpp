/*
 * Loads XML into a pugixml tree and answers simple lookups on it. Zipped input is unpacked into
 * m_data with its size checked, and then takes the same path as plain text through LoadFromString.
 * Node handles returned by the queries point into the tree, so they become invalid with the next
 * load. Callers should go by the result of a load, because pugixml can leave a partial tree after
 * a parse error.
 */
#include "utility/XmlDocument.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <zip.h>

#include "utility/Logger.h"

namespace {
// The default options drop comments, processing instructions and text nodes made only of blanks.
constexpr unsigned kParseOptions = pugi::parse_default;

// Closes a libzip archive on scope exit.
struct ZipArchive
{
    zip_t* archive = nullptr;
    ~ZipArchive()
    {
        if (archive)
            zip_discard(archive);
    }
};

struct ZipEntry
{
    zip_file_t* file = nullptr;
    ~ZipEntry()
    {
        if (file)
            zip_fclose(file);
    }
};
} // namespace

// Empty input returns before the reset, so a document loaded earlier stays in place.
bool XmlDocument::LoadFromBuffer(const std::vector<uint8_t>& bytes)
{
    if (bytes.empty())
        return false;
    m_doc.reset();
    const pugi::xml_parse_result result = m_doc.load_buffer(bytes.data(), bytes.size(), kParseOptions);
    if (!result) {
        LOG_ERROR("parse xml failed at offset {}: {}", result.offset, result.description());
        return false;
    }
    return true;
}

bool XmlDocument::LoadFromZip(const std::vector<uint8_t>& bytes)
{
    if (bytes.empty())
        return false;
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller; libzip reads from bytes directly, which outlives
    // the local archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return false;
    }
    ZipArchive zip;
    zip.archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!zip.archive) {
        LOG_ERROR("open zipped xml failed: {}", zip_error_strerror(&error));
        // An opened archive takes over the source; only after a failed open does it still have to
        // be freed here.
        zip_source_free(source);
        zip_error_fini(&error);
        return false;
    }
    zip_error_fini(&error);
    if (zip_get_num_entries(zip.archive, 0) <= 0) {
        LOG_ERROR("zipped xml holds no entry");
        return false;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    // Size and name are used below, and libzip marks in valid which fields it could fill.
    if (zip_stat_index(zip.archive, 0, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        !(stat.valid & ZIP_STAT_NAME)) {
        LOG_ERROR("zipped xml entry can not be read");
        return false;
    }
    if (stat.size > kMaxDescriptionBytes) {
        LOG_ERROR("zipped xml entry {} is {} bytes, more than the {} bytes allowed", stat.name, stat.size,
                  kMaxDescriptionBytes);
        return false;
    }
    ZipEntry entry;
    entry.file = zip_fopen_index(zip.archive, 0, 0);
    if (!entry.file)
        return false;
    // The entry grows as its bytes arrive: a damaged archive that claims a
    // large entry and holds a small one costs no more than what it holds.
    std::string content;
    // The first reservation is capped at 1 MiB, whatever size the entry claims.
    content.reserve(static_cast<std::size_t>(std::min<zip_uint64_t>(stat.size, 1u << 20)));
    char chunk[1 << 16];
    // The comparison is <= so that one more read follows once the claimed size is reached: exactly
    // 100 of 100 bytes ends with a read of 0, while surplus bytes push the length past 100 and
    // fail the check below. The content never exceeds the claim by more than one chunk.
    while (content.size() <= stat.size) {
        const zip_int64_t got = zip_fread(entry.file, chunk, sizeof chunk);
        if (got <= 0)
            break;
        content.append(chunk, static_cast<std::size_t>(got));
    }
    if (content.size() != stat.size) {
        LOG_ERROR("zipped xml entry {} is damaged ({} of {} bytes)", stat.name, content.size(), stat.size);
        return false;
    }
    // Both members change only once the entry is complete, yet before parsing, so the text stays
    // available through data() if the parser rejects it.
    m_entry_name = stat.name;
    m_data = std::move(content);
    return LoadFromString(m_data);
}

bool XmlDocument::LoadFromString(const std::string& text)
{
    m_doc.reset();
    const std::size_t length = strnlen(text.c_str(), text.size());
    // The reset has already emptied the tree, so has_content() is false although the load
    // succeeds; an empty archive entry ends here too.
    if (length == 0)
        return true;
    const pugi::xml_parse_result result =
        m_doc.load_buffer(text.data(), length, kParseOptions, pugi::encoding_utf8);
    if (!result) {
        LOG_ERROR("parse xml failed at offset {}: {}", result.offset, result.description());
        return false;
    }
    return true;
}

// For <A><B>5</B></A> and no node given, "B" yields "5" and "A" matches the root itself, whose own
// text is empty. With a node given, only its direct children are searched. An element without text
// gives an empty string, not an exception.
std::string XmlDocument::GetNodeValue(const std::string& name, pugi::xml_node node) const
{
    if (node.empty()) {
        const pugi::xml_node root = m_doc.document_element();
        if (root.empty())
            throw std::runtime_error("Document has no root element");
        if (name == root.name())
            return root.text().get();
        node = root;
    }
    const pugi::xml_node child = node.child(name.c_str());
    if (child.empty())
        throw std::runtime_error("Node not found: " + name);
    return child.text().get();
}

// Follows the same root rule as GetNodeValue, but reports nothing found as an empty list.
std::vector<pugi::xml_node> XmlDocument::GetChildNodes(const std::string& name, pugi::xml_node node) const
{
    std::vector<pugi::xml_node> out;
    if (node.empty()) {
        const pugi::xml_node root = m_doc.document_element();
        if (root.empty())
            return out;
        if (name == root.name()) {
            out.push_back(root);
            return out;
        }
        node = root;
    }
    for (pugi::xml_node child = node.child(name.c_str()); child; child = child.next_sibling(name.c_str()))
        out.push_back(child);
    return out;
}

pugi::xml_node FindNodeByAttribute(pugi::xml_node root, const char* attribute, const std::string& value)
{
    if (root.empty())
        return pugi::xml_node();
    return root.find_node([attribute, &value](pugi::xml_node node) {
        if (node.type() != pugi::node_element)
            return false;
        const pugi::xml_attribute attr = node.attribute(attribute);
        // A missing attribute also reads as "", so without the first test a search for an empty
        // value would match elements that lack the attribute.
        return !attr.empty() && value == attr.value();
    });
}
