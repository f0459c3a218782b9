/*
 * Holds the trial components for the book's subtitles, chapter list and page buttons. The subtitle
 * one makes a list, cuts a passage into rows at the end of a frame, and then serves as the list's
 * data source while a routine glides from sentence to sentence. The chapter one copies the book,
 * opens the copy in a routine and passes it to the facet once that has succeeded. The last one
 * asks the environment for a page surface and adds its buttons.
 */
#include "workbench/book/trial_book.h"

#include <thread>
#include "book/library/book_infomation.h"

#include "engine/core/system/files.h"
#include "engine/core/text.h"
#include "workbench/worker_sleep.h"

namespace atlas::workbench {

namespace fs = std::filesystem;

// The adjacent literals join into one string, so a source line may end inside a sentence, as it
// does between 都距中 and 线四寸. FillRows cuts at ； and 。, not at the line ends.
const std::u16string_view ScrollerController1::kPassage =
    u"开卷从头顶的百会起，先说三件事。本书仿《针灸大成》编排，是自撰的学习摘要；"
    u"它只供认穴学习，不是医疗建议；有病请就医，切勿照书自行针灸。"
    u"周身有十四经，三百六十一穴，膻中居胸。取穴用同身寸：每人按自己的骨度等分。"
    u"从胸剑结合的中庭到脐，折作八寸；从脐中的神阙到耻骨上缘，折作五寸。"
    u"曲骨以下，转到下肢再量：从膝下的犊鼻到外踝尖，折作十六寸。"
    u"十二经左右成对，如足三里，模型只标右侧。"
    u"选一章，便随经而行；点一穴，便翻到它的书页。"
    u"从头到足，到足心的涌泉为止，请慢慢看。肺经起于中焦，络大肠，属肺，浅出于中府。"
    u"上一寸到锁骨下窝，是云门。转入上臂前缘，经过天府、侠白。"
    u"到肘中，脉气汇入合穴尺泽。沿前臂下行，郄穴孔最善止咯血。"
    u"络穴列缺分出一支，去接大肠经。进入寸口，经渠正在诊脉之处。"
    u"腕横纹上是原穴太渊，百脉朝会于此。循大鱼际的边缘，过荥穴鱼际。"
    u"出拇指之端，止于井穴少商，共十一穴。大肠经承接肺经，起于食指的井穴商阳。"
    u"沿食指桡侧，过荥穴二间、输穴三间。虎口之中是原穴合谷，头面诸病常取。"
    u"上入腕侧两筋之间，为阳溪。络穴偏历别走肺经，郄穴温溜在它上方。"
    u"前臂上段，下廉、上廉、手三里各隔一寸。屈肘纹头是合穴曲池，清热要穴。"
    u"过肘髎、手五里，行于上臂外侧。经三角肌下端的臂臑，登上肩头肩髃。"
    u"由巨骨入锁骨上窝，络肺，属大肠。支脉上颈，经过天鼎、扶突。"
    u"穿面颊，入下齿，绕唇而到口禾髎。左右相交，止于对侧鼻旁的迎香，共二十穴。"
    u"胃经起于鼻旁，上到目下的承泣。直下四白、巨髎，入上齿。"
    u"挟口角的地仓，沿下颌到大迎。经颊车上行耳前，过下关。"
    u"循发际，到额角的头维。支脉下颈，沿喉旁过人迎、水突、气舍。"
    u"入缺盆，向内下膈，属胃，络脾。直行的一支下胸：气户、库房、屋翳，再过膺窗、乳中、乳根，都距中"
    u"线四寸。"
    u"入腹收为二寸：不容、承满、梁门，关门、太乙、滑肉门，一寸一穴。"
    u"脐旁的天枢，是大肠的募穴。脐下是外陵、大巨、水道、归来。"
    u"到腹股沟的气冲，与腹内的一支会合。下行大腿前面，经髀关、伏兔、阴市。"
    u"膝上有郄穴梁丘，膝下凹陷是犊鼻。再下三寸是合穴足三里，调补脾胃的要穴。"
    u"上巨虚、条口、下巨虚，沿胫骨外侧排列。络穴丰隆稍偏于外，是化痰要穴。"
    u"过踝前的解溪，到足背的原穴冲阳。经输穴陷谷、荥穴内庭，行向趾端。"
    u"止于第二趾的厉兑，共四十五穴。脾经承接胃经，起于大趾内侧的隐白。";

void ScrollerController1::Start() {
    engine::SceneObject& list = engine::Instantiate(*list_template, parent);
    list.SetActive(true);
    myScroller = list.GetComponent<SubtitleScroller>();
    myScroller->SetHideMinMaxCell(true);
    // Added before Play is started, so that the first glide is reported too.
    myScroller->OnMoveToDelegate.Add(this, [this](int row) { m_centred = row; });
    StartRoutine(Play());
}

engine::Routine ScrollerController1::Play() {
    // FillRows depends on the view's size and runs only after this wait; until then Rows() is
    // empty and the list would be told of 0 cells.
    co_await engine::EndOfFrame{};
    FillRows();
    myScroller->GlideToCentre(m_start_blank);
    // The first sentence was sent before the loop, so n sentences take n - 1 pauses. With none or
    // one the loop is skipped and the passage still ends as played.
    for (int i = 1; i < m_sentences; ++i) {
        co_await SleepOnWorker(pause);
        // Counted from the top, so that the first few lines name blank rows.
        engine::LogError("Moveto {}", engine::ToUtf8(_data[i].sentence().value_or(u"")));
        myScroller->GlideToCentre(i + m_start_blank);
    }
    m_played = true;
}

void ScrollerController1::FillRows() {
    // A view of 100 units gives 8 + 1 = 9 rows, so 5 blanks go ahead of the text and 9 after it.
    // The first sentence is then row 5, with 60 units above it, more than the half view of 50 that
    // it needs to reach the centre.
    const int rows_in_view = static_cast<int>(myScroller->ViewSize() / kRowHeight) + 1;
    engine::LogError("size:{}", rows_in_view);
    m_start_blank = rows_in_view / 2 + 1;
    _data.assign(m_start_blank, {});
    for (const SentenceWithWordCut& sentence :
         PageShower::CutChapter(std::u16string(kPassage), {}, u"；。")) {
        _data.emplace_back().SetSentence(sentence.Sentence());
        ++m_sentences;
    }
    _data.resize(_data.size() + rows_in_view);
    // The rows have to be complete by now, because the list gets its count, heights and cells from
    // this object.
    myScroller->SetUserDelegate(this);
    myScroller->Reload();
}

engine::Ref<engine::ListCell> ScrollerController1::GetCellView(engine::ScrollList& list,
                                                               int index) {
    SubTitleSentenceView& cell = list.TakeCell(cell_template);
    cell.SetData(_data[index]);
    // A later cell for the same row replaces the entry; nothing here removes one.
    m_views[index] = cell;
    return cell;
}

engine::Path TestBookShowFacetChapter::CopyOfBook(const std::string& url) {
    // The book's scripts are compiled beside them, and the package holds no program.
    const engine::Path from = engine::Folders::Current().package / url;
    engine::Path to = engine::Folders::Current().data / "trial" / url;
    fs::create_directories(to);
    // Subfolders are not entered. Files of the same name are overwritten, but others left in the
    // target by an earlier run stay there.
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        if (!entry.is_regular_file() || entry.path().extension() == ".bin") continue;
        fs::copy_file(entry.path(), to / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
    }
    return to;
}

void TestBookShowFacetChapter::Start() {
    const std::string url = "books/zjdc/";
    infomation = std::make_shared<BookInfomation>(url, CopyOfBook(url), "zjdc");
    // infomation has to be set first, since Open dereferences it.
    StartRoutine(Open(this));
    // A one-shot timer whose handler runs on a worker.
    engine::Workers::Run([] {
        // The sleep blocks a worker's thread. The handler captures nothing, so it does not depend
        // on this component being alive.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        engine::LogInfo("timer");
    });
}

// Static and given a Ref by value, so that the coroutine's frame keeps its own reference while
// Init is awaited. The facet is left unfilled if the book does not open.
engine::Routine TestBookShowFacetChapter::Open(engine::Ref<TestBookShowFacetChapter> self) {
    const bool opened = co_await self->infomation->Init(self->Object());
    if (!opened) throw std::runtime_error("the shipped book did not open");
    self->facet->Init(self->infomation, *self->env);
}

void TestAddbutton::Start() {
    // The null argument is the absent page root; the surface is kept in shower, and the buttons
    // get an empty action.
    shower = showerEnviorment->ShowSentenceCreate(nullptr, panel);
    for (const char16_t* label : {u"1", u"2", u"3", u"4"}) shower->AddButton(label, {});
}

}  // namespace atlas::workbench
