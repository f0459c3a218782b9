/*
 * Turns a book's two XML texts into chapters and a lookup from a word's occurrence to its
 * knowledge node. The chapter-script list is read first, because each knowledge node then looks up
 * its seq_id there and fills in the name and range of the chapter it matches. Nodes are also filed
 * by name; the queries find theirs by the occurrence's label and byte range, then climb towards
 * the root for what is inherited. The node handles point into the kept tree, so they are good only
 * as long as Parsed lives.
 */
#include "book/library/book_knowledge_class.h"

#include <pugixml.hpp>
#include <unordered_map>

#include "book/library/book_format_error.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace atlas {
namespace {

using Node = pugi::xml_node;

// load_buffer copies the text, so the caller's view may go once this returns. parse_full keeps
// comments and declarations as nodes, so the loops over children meet them too.
void Parse(pugi::xml_document& document, std::string_view xml, std::string_view what) {
    const auto parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_full, pugi::encoding_utf8);
    if (!parsed) {
        throw BookFormatError(
            fmt::format("{}: {} at byte {}", what, parsed.description(), parsed.offset));
    }
    for (Node node = document.document_element().next_sibling(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_element) {
            throw BookFormatError(fmt::format("{}: more than one root element", what));
        }
    }
}

std::string_view NameOf(Node node) {
    switch (node.type()) {
        case pugi::node_document: return "#document";
        case pugi::node_comment: return "#comment";
        case pugi::node_pcdata: return "#text";
        case pugi::node_cdata: return "#cdata-section";
        default: return node.name();
    }
}

std::string Required(Node node, const char* attribute) {
    const auto found = node.attribute(attribute);
    if (!found) throw BookFormatError(fmt::format("<{}> has no {}", NameOf(node), attribute));
    return found.value();
}

std::int64_t Bound(Node node, const char* attribute) {
    const std::string text = Required(node, attribute);
    if (const auto number = engine::ParseInt64(text)) return *number;
    throw BookFormatError(fmt::format("<{}> has {}=\"{}\"", NameOf(node), attribute, text));
}

// Only the exact text "true" counts; a missing attribute reads as empty text and so gives false.
bool HasNeed(Node node) {
    return std::string_view(node.attribute("need").value()) == "true";
}

class ChapterScript final : public IChapterScript {
public:
    ChapterScript(std::string seq, std::string file)
        : m_Seq(std::move(seq)), m_File(std::move(file)) {}

    /// Keeps what it had read when it meets a bad bound and throws.
    void SetNode(const std::string& name, Node node) {
        m_Name = name;
        m_Start = Bound(node, "start");
        m_End = Bound(node, "end");
    }

    const std::optional<std::string>& Name() const override { return m_Name; }
    const std::string& Seq() const override { return m_Seq; }
    const std::string& File() const override { return m_File; }
    std::int64_t Start() const override { return m_Start; }
    std::int64_t End() const override { return m_End; }

private:
    std::optional<std::string> m_Name;
    std::string m_Seq;
    std::string m_File;
    std::int64_t m_Start = 0;
    std::int64_t m_End = 0;
};

/// One section of the chapter-script list.
struct Section {
    // Both members share the same objects, so what Register sets through by_seq shows in in_order,
    // which callers get.
    ChapterScripts in_order;
    std::unordered_map<std::string, std::shared_ptr<ChapterScript>> by_seq;

    static Section Read(Node element) {
        Section section;
        for (Node entry : element.children()) {
            const std::string file = Required(entry, "file");
            // One entry can make several chapters: file "a" with id "3 4" gives chapters 3 and 4,
            // both with script a.
            for (const std::string& seq : engine::Split(Required(entry, "id"), " ")) {
                const auto script = std::make_shared<ChapterScript>(seq, file);
                if (!section.by_seq.emplace(seq, script).second) {
                    throw BookFormatError(
                        fmt::format("<{}> has the id \"{}\" twice", element.name(), seq));
                }
                section.in_order.push_back(script);
            }
        }
        return section;
    }
};

/// The knowledge nodes of one name, in the order they were registered.
class NodesRef {
public:
    void AddNode(Node node) { m_Refeds.push_back(node); }

    /// A name's only node serves whatever its range. Of several, the first that holds the point
    /// does, unless one without a readable range comes before it.
    Node GetNode(const KeyPoint& point) const {
        if (m_Refeds.size() == 1) return m_Refeds.front();
        for (Node node : m_Refeds) {
            const auto start = engine::ParseInt(node.attribute("start").value());
            const auto end = engine::ParseInt(node.attribute("end").value());
            if (!start || !end) break;
            // Both ends count as inside. Descendants are registered first, so with 100 to 200
            // nested in 0 to 1000 under one name, an occurrence at 120 to 126 gets the inner node.
            if (*start <= point.byte_start && point.byte_end <= *end) return node;
        }
        return {};
    }

private:
    std::vector<Node> m_Refeds;
};

Node FirstLeaf(Node node) {
    while (node.first_child()) node = node.first_child();
    return node;
}

}  // namespace

struct BookKnowledgeClass::Parsed {
    pugi::xml_document tree;
    std::unordered_map<std::string, NodesRef> nodes;
    Section scripts;
    Section pre_exe_scripts;

    // A second section of the same name replaces the first. Any other child, a comment included,
    // fails the whole book.
    void ReadScripts(std::string_view xml) {
        pugi::xml_document list;
        Parse(list, xml, "the chapter-script list");
        for (Node child : list.document_element().children()) {
            const std::string_view name = NameOf(child);
            if (name == "PreExeScripts") {
                pre_exe_scripts = Section::Read(child);
            } else if (name == "ChapterScripts") {
                scripts = Section::Read(child);
            } else {
                throw BookFormatError(fmt::format("undefined xmlnode{}", name));
            }
        }
    }

    // Needs the sections of ReadScripts to be filled. For a root A with children B and D, where B
    // holds C, the walk goes C, B, D, A and last the document itself, whose null parent ends the
    // loop.
    void ReadTree(std::string_view xml) {
        Parse(tree, xml, "the knowledge tree");
        // Each node after its descendants; without recursion, since the file sets the depth.
        for (Node node = FirstLeaf(tree); node;
             node = node.next_sibling() ? FirstLeaf(node.next_sibling()) : node.parent()) {
            // The catch is inside the loop, so one bad node costs only itself: its descendants are
            // already in and its ancestors still follow.
            try {
                Register(node);
            } catch (const BookFormatError& error) {
                engine::LogError("knowledge node skipped: {}", error.what());
            }
        }
    }

    void Register(Node node) {
        const std::string name = Required(node, "name");
        const std::string seq = Required(node, "seq_id");
        // An id may stand in both sections, and then both chapters are set. If several nodes share
        // an id, the last one registered wins, so an ancestor overrides its descendants. A bad
        // bound throws here, before the node is filed under its name.
        for (Section* section : {&scripts, &pre_exe_scripts}) {
            const auto found = section->by_seq.find(seq);
            if (found != section->by_seq.end()) found->second->SetNode(name, node);
        }
        nodes[name].AddNode(node);
    }

    // An unknown label gives the null node, on which the climbing loops of the queries end at
    // once.
    Node NodeOf(const KeyPoint& point) const {
        const auto found = nodes.find(point.knowledge_label);
        return found == nodes.end() ? Node() : found->second.GetNode(point);
    }
};

BookKnowledgeClass::BookKnowledgeClass(std::string_view knowledge_xml, std::string_view scripts_xml)
    : m_Parsed(std::make_unique<Parsed>()) {
    m_Parsed->ReadScripts(scripts_xml);
    m_Parsed->ReadTree(knowledge_xml);
}

BookKnowledgeClass::~BookKnowledgeClass() = default;

ChapterScripts BookKnowledgeClass::GetChapterScripts() const {
    return m_Parsed->scripts.in_order;
}

ChapterScripts BookKnowledgeClass::GetPreExeChapterScripts() const {
    return m_Parsed->pre_exe_scripts.in_order;
}

bool BookKnowledgeClass::IsNeeded(const KeyPoint& point) const {
    for (Node node = m_Parsed->NodeOf(point); node; node = node.parent()) {
        if (HasNeed(node)) return true;
    }
    return false;
}

// Climbs the whole way even after a need is found, since the path wants the names above as well.
// Names go in at the front: node c under b under Root gives "c", then ".c", then "b.c". From
// "Root" upwards no name is added, but need still counts.
bool BookKnowledgeClass::IsNeeded(const KeyPoint& point, std::string& complete_path) const {
    complete_path.clear();
    bool needed = false;
    bool below_root = true;
    for (Node node = m_Parsed->NodeOf(point); node; node = node.parent()) {
        if (NameOf(node) == "Root") below_root = false;
        if (below_root) {
            const auto name = node.attribute("name");
            // A nameless node is no knowledge node, so its `need` does not count either.
            if (!name) continue;
            if (!complete_path.empty()) complete_path.insert(0, ".");
            complete_path.insert(0, name.value());
        }
        needed = needed || HasNeed(node);
    }
    return needed;
}

void BookKnowledgeClass::GetScriptFileName(const KeyPoint& point,
                                           std::optional<std::string>& script_file,
                                           std::optional<std::string>& binary_file) const {
    script_file = binary_file = std::nullopt;
    for (Node node = m_Parsed->NodeOf(point); node; node = node.parent()) {
        const std::string script = node.attribute("script").value();
        // A node without a script, or with an empty one, takes that of its nearest ancestor that
        // has one: "p.txt" there gives "p.txt" and "p.txt.bin".
        if (script.empty()) continue;
        script_file = script;
        binary_file = script + ".bin";
        return;
    }
}

}  // namespace atlas
