#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/key_point.h"

namespace atlas {

/// A chapter: a page script and the part of the text it is run on. Texts are UTF-8.
class IChapterScript {
public:
    virtual ~IChapterScript() = default;

    /// None, with the range 0 to 0, if no knowledge node has its sequence id.
    virtual const std::optional<std::string>& Name() const = 0;
    virtual const std::string& Seq() const = 0;
    /// The script, relative to the book's folder.
    virtual const std::string& File() const = 0;
    /// In bytes of the text file.
    virtual std::int64_t Start() const = 0;
    virtual std::int64_t End() const = 0;
};

using ChapterScripts = std::vector<std::shared_ptr<const IChapterScript>>;

/// A book's two XML files: its chapters, and the tree of knowledge nodes that says which
/// occurrences of a word make a page, under what label and with what script.
class BookKnowledgeClass {
public:
    /// Takes the files' contents. Throws BookFormatError; a node that cannot be used is only
    /// logged.
    BookKnowledgeClass(std::string_view knowledge_xml, std::string_view scripts_xml);
    ~BookKnowledgeClass();

    /// Both in the order of the list.
    ChapterScripts GetChapterScripts() const;
    ChapterScripts GetPreExeChapterScripts() const;

    /// Whether the occurrence is shown on an acupoint page; never, if it has no node.
    bool IsNeeded(const KeyPoint& point) const;
    /// Also gives the names of its node's ancestors below "Root" and its own, joined by ".".
    bool IsNeeded(const KeyPoint& point, std::string& complete_path) const;
    /// The nearest script on its node or above, and that script's program file; or none and none.
    void GetScriptFileName(const KeyPoint& point, std::optional<std::string>& script_file,
                           std::optional<std::string>& binary_file) const;

private:
    struct Parsed;
    std::unique_ptr<Parsed> m_Parsed;
};

}  // namespace atlas
