/*
 * Supplies the brush list behind each palette tab. The constructor fills the fixed lists, while
 * `Of` parses the others from text resources on first request and keeps them in the same map, so
 * later requests find both kinds alike. A tab with neither gets the default list.
 * `BrushUsing::ReLoadBrush` separately turns a brush's id into its texture.
 */
#include "annotation/hub/brush_catalogue.h"

#include "engine/core/text.h"
#include "engine/scene/resources.h"

namespace atlas {
namespace {

const std::string kPictures = "comment/texture/";

// Ties a tab to its list file, the folder of its pictures and the type given to every entry. Brush
// and Stamp read the same file and differ only in that type.
struct ListFile {
    BrushListType tab;
    const char* file;
    const char* folder;
    BrushType type;
};

constexpr ListFile kListFiles[] = {
    {BrushListType::Brush, "brush2_list", "brush2/", BrushType::Brush},
    {BrushListType::Stamp, "brush2_list", "brush2/", BrushType::Stamp},
    {BrushListType::Herb, "shanghan_list", "herb/", BrushType::Stamp},
    {BrushListType::Food, "food_list", "food/", BrushType::Stamp},
    {BrushListType::SixYing, "liuying_list", "liuying/", BrushType::Brush},
};

// Paths are relative to `kPictures`: the row "organ/dan" becomes "comment/texture/organ/dan". All
// rows get the one type, so a list of mixed types needs further entries pushed by hand.
BrushDescs Entries(BrushType type,
                   std::initializer_list<std::pair<const char*, const char*>> rows) {
    BrushDescs list;
    for (const auto& [path, name] : rows) list.push_back({kPictures + path, name, type});
    return list;
}

}  // namespace

void BrushUsing::ReLoadBrush() {
    // The id may come from a stored file; one that leaves the package is refused.
    try {
        // On an exception `brush` ends up null rather than keeping the previous texture, so users
        // of it must allow for null.
        brush = engine::Resources::Load<engine::Texture>(id);
    } catch (const std::exception& error) {
        engine::LogError("{}", error.what());
        brush = nullptr;
    }
}

BrushCatalogue::BrushCatalogue()
    : m_brush_Default{{"Textures/Comment/brush/Brush0", "笔刷1", BrushType::Brush}} {
    m_lists[BrushListType::MaiBo] = m_brush_Default;
    m_lists[BrushListType::Eraser] = Entries(BrushType::Erase, {{"brush/eraser", "橡皮擦"}});

    BrushDescs& body = m_lists[BrushListType::Body];
    body = Entries(BrushType::Stamp, {{"organ/dachang", "大肠"},
                                      {"organ/dan", "胆"},
                                      {"organ/fei", "肺"},
                                      {"organ/gan", "肝"},
                                      {"organ/pangguang", "膀胱"},
                                      {"organ/pi", "脾"},
                                      {"organ/shen", "肾"},
                                      {"organ/wei", "胃"},
                                      {"organ/xiaochang", "小肠"},
                                      {"organ/xin", "心"}});
    // Added separately because it paints as a Brush among the organ stamps.
    body.push_back({kPictures + "body/出汗", "出汗", BrushType::Brush});

    BrushDescs& tea = m_lists[BrushListType::Tea];
    tea = Entries(BrushType::Stamp, {{"brush/tea2", "龙井"}});
    // These pictures are named after the label itself, so one string serves as both path and name;
    // the first tea's file name differs from its label.
    for (const char* name : {"猴魁", "凤凰单枞", "寿眉", "梵金髻", "正山小种", "熟普洱", "白毫银针",
                             "葡红", "金花茯茶", "铁观音"}) {
        tea.push_back({kPictures + "brush/" + name, name, BrushType::Stamp});
    }

    // Several pictures share a label here, and "body/出汗" is also in the Body list under another
    // one, so a name does not identify an entry; within this list the path does.
    m_lists[BrushListType::WuXing] = Entries(BrushType::Brush, {{"wuxing/火", "火"},
                                                                {"wuxing/火2", "火"},
                                                                {"wuxing/水", "水"},
                                                                {"wuxing/水2", "水"},
                                                                {"wuxing/水3", "水"},
                                                                {"body/出汗", "水"},
                                                                {"wuxing/土", "土"},
                                                                {"wuxing/土2", "土"},
                                                                {"wuxing/木", "木"},
                                                                {"wuxing/金", "金"}});
}

const std::vector<BrushListHeadDesc>& BrushCatalogue::Tabs() {
    // Built on the first call and kept, so the returned reference stays valid. `PreDraw` is a tab
    // without a list of its own: `Of` answers it with the default brushes.
    static const std::vector<BrushListHeadDesc> tabs = {
        {"ButtonBrush", BrushListType::Brush, "笔刷"},
        {"ButtonWuXing", BrushListType::WuXing, "五行"},
        {"ButtonBody", BrushListType::Body, "人体"},
        {"ButtonMaiBo", BrushListType::MaiBo, "脉"},
        {"ButtonTea", BrushListType::Tea, "茶"},
        {"ButtonSixYing", BrushListType::SixYing, "六淫"},
        {"ButtonStamp", BrushListType::Stamp, "印记"},
        {"ButtonFood", BrushListType::Food, "药食\n同源"},
        {"ButtonEraser", BrushListType::Eraser, "橡皮擦"},
        {"ButtonPredraw", BrushListType::PreDraw, "预制"},
    };
    return tabs;
}

const BrushDescs& BrushCatalogue::Of(BrushListType tab) {
    if (const auto known = m_lists.find(tab); known != m_lists.end()) return known->second;
    for (const ListFile& list : kListFiles) {
        if (list.tab != tab) continue;
        const auto file = engine::Resources::Require<engine::TextResource>(kPictures + list.file);
        // The assignment yields the stored entry, so the caller gets a reference into the map and
        // not to a temporary. A file without usable lines is stored as an empty list and does not
        // fall back to the default. For Herb, the file is "comment/texture/shanghan_list" and the
        // pictures lie under "comment/texture/herb/".
        return m_lists[tab] = ParseList(file->text, kPictures + list.folder, list.type);
    }
    return m_brush_Default;
}

// Makes one entry per line that holds a file name. With the prefix "comment/texture/food/", a line
// "abc_2.png" gives the path "comment/texture/food/abc_2" and the name "abc".
BrushDescs BrushCatalogue::ParseList(std::string_view text, const std::string& prefix,
                                     BrushType type) {
    BrushDescs list;
    for (const std::string& line : engine::Split(text, "\n")) {
        // Skips blank lines and guarantees that the search for the dot below succeeds.
        if (!engine::Contains(line, ".")) continue;
        // Cuts at the first dot, which also drops a carriage return left at the line's end.
        const std::string stem = line.substr(0, line.find('.'));
        // Without an underscore `find` returns `npos`, and `substr` then takes the whole stem as
        // the name.
        list.push_back({prefix + stem, stem.substr(0, stem.find('_')), type});
    }
    return list;
}

}  // namespace atlas
