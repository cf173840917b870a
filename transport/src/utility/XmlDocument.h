// XmlDocument: a parsed GenICam description and the few queries the feature
// access needs. Loads plain XML, or the first entry of a ZIP archive.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

// Largest description accepted from any source (unpacked or plain).
constexpr uint64_t kMaxDescriptionBytes = 64ull * 1024 * 1024;

class XmlDocument
{
public:
    // Parses the bytes (encoding detected); false for empty or rejected input.
    bool LoadFromBuffer(const std::vector<uint8_t>& bytes);
    // Unpacks the first archive entry into data()/entry_name() and parses it;
    // false for empty input, a damaged archive, an entry larger than
    // kMaxDescriptionBytes, or text the parser rejects.
    bool LoadFromZip(const std::vector<uint8_t>& bytes);
    // Parses UTF-8 text up to its first NUL; an empty text leaves an empty
    // document and gives true.
    bool LoadFromString(const std::string& text);

    // Text of the first child element of node named name (node empty: the
    // root, or the root's child). Throws std::runtime_error when there is none.
    std::string GetNodeValue(const std::string& name, pugi::xml_node node = pugi::xml_node()) const;
    std::vector<pugi::xml_node> GetChildNodes(const std::string& name,
                                              pugi::xml_node node = pugi::xml_node()) const;
    pugi::xml_node root() const { return m_doc.document_element(); }
    bool has_content() const { return !m_doc.document_element().empty(); }

    const std::string& data() const { return m_data; }
    const std::string& entry_name() const { return m_entry_name; }

private:
    pugi::xml_document m_doc;
    std::string m_data;       // unpacked archive entry
    std::string m_entry_name; // its name in the archive
};

// The first element below root (depth-first, document order, root itself
// excluded) whose first attribute named attribute has exactly the text value.
pugi::xml_node FindNodeByAttribute(pugi::xml_node root, const char* attribute, const std::string& value);
