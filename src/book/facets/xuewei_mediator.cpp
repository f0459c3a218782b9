/*
 * Shows the pages that a book has for one acupoint. ShowXueweiPage clears the old pages, tries the
 * name and then its alias, and runs the first page's script; further pages are added blank, and
 * FillPage runs their scripts as the reader turns to them. Child i of this object is the page of
 * needed_points_action[i], so pages and actions have to keep the same order. The work for a name
 * is a coroutine held in m_show, which a newer name stops.
 */
#include "book/facets/xuewei_mediator.h"

#include "body/acupoints/synonyms.h"
#include "book/capacity.h"
#include "book/facets/page_environment.h"
#include "book/host/scriptor_executor.h"
#include "book/library/sentence_readers.h"
#include "book/surface/page_shower.h"
#include "engine/core/text.h"
#include "script/functions/instruction_set_factory.h"

namespace atlas {

using PageRun = engine::Future<ScriptorExecutor::RunnerPtr>;

/// The script host of one page. It is never destroyed as a host: that would take the panel along.
class BookXueWeiMediator::LabelAction final : public ScriptorExecutor {
public:
    LabelAction(BookXueWeiMediator& mediator, std::string script, std::string binary,
                KeyPoint point, std::string complete_path)
        : ScriptorExecutor(mediator.m_book->Url(), mediator.m_book->Path(), std::move(script),
                           std::move(binary)),
          This(mediator),
          point(std::move(point)),
          complete_path(std::move(complete_path)) {}

    const std::string& CompletePath() const { return complete_path; }
    // m_run is empty until the first RunOn, so a page that was never started does not count as
    // running.
    bool Running() const { return m_run && !m_run->Done(); }

    PageRun RunOn(BookPanelText& page) {
        // Set before Exec, because ShowSentenceCreate and HasPage both read it.
        text = page;
        return m_run.emplace(Exec(point));
    }

private:
    std::shared_ptr<IShowSentence> ShowSentenceCreate() override {
        const auto shower = IShowSentenceBookPageCreater::Singleton::Instance()->ShowSentenceCreate(
            This->m_ui_root, text);
        shower->SetKey(This->key);
        shower->SetPendingActions(This->m_pending);
        return shower;
    }
    void SetLeapValues(const book_reader::IInstructionSetAdapter& cpu) override {
        AddLeapValue(cpu.KeyToken(), This->key);
    }
    // ResetPages_ can destroy the page while its script is still under way.
    bool HasPage() const override { return text && !text->Object().Doomed(); }

    engine::Ref<BookXueWeiMediator> This;
    KeyPoint point;
    std::string complete_path;
    engine::Ref<BookPanelText> text;
    std::optional<PageRun> m_run;
};

void BookXueWeiMediator::Awake() {
    HengShuInit();
    text = Object().Child(0).GetComponent<BookPanelText>();
    scrollViewListener->OnPageTurning.Add(this, &BookXueWeiMediator::FillPage);
    scrollViewListener->OnPageChange.Add(this, &BookXueWeiMediator::OnPageChange);
    engine::StartDetached(MakeTemplate(this));
}

void BookXueWeiMediator::OnDestroy() {
    m_show.Stop();
}

void BookXueWeiMediator::Destroy() {
    m_show.Stop();
    engine::Destroy(m_ui_root->Object());
}

// Expects at least two lines, the first for from_heng and the second for to_shu; at() throws if
// there is only one.
void BookXueWeiMediator::HengShuInit() {
    const std::vector<std::string> lines = engine::Split(heng_shu->text, "\n");
    from_heng = engine::ToUtf16(engine::Trim(lines.at(0)));
    to_shu = engine::ToUtf16(engine::Trim(lines.at(1)));
}

engine::Routine BookXueWeiMediator::MakeTemplate(Self self) {
    // Waits from frame to frame until the text can tell how many lines it holds. The template is
    // made only after that, so once it exists, which is what ResetPages waits for, line_max is
    // known as well.
    do {
        co_await engine::EndOfFrame{};
        if (!self) co_return;
    } while (self->text->LineMax() == 0);
    self->line_max = self->text->LineMax();
    // The copy hangs from template_parent and not among the pages, since ResetPages_ destroys the
    // children of this object.
    self->page_template = engine::Instantiate(self->text->Object(), self->template_parent);
    self->page_template->GetComponent<BookPanelText>()->SetText(u"");
    self->page_template->SetActive(false);
}

void BookXueWeiMediator::ShowXueweiPage(std::u16string name) {
    m_ui_root->ExemptTestShow();
    m_show.Stop();
    m_show = engine::StartDetached(ResetPages(this, std::move(name)));
}

engine::Routine BookXueWeiMediator::ResetPages(Self self, std::u16string name) {
    while (self && !self->page_template) co_await engine::EndOfFrame{};
    if (!self) co_return;
    self->ResetPages_();
    // Leaves a frame between destroying the old pages and adding new ones, so that child 0 is the
    // first new page when FillPage looks pages up by position.
    co_await engine::NextFrame{};
    co_await ShowXueweiPage_(self, name);
}

void BookXueWeiMediator::ResetPages_() {
    engine::LogError("ResetPages_*********");
    needed_points_action.clear();
    for (int i = Object().ChildCount() - 1; i >= 0; --i) engine::Destroy(Object().Child(i));
    // The first new page must not wait out of view for its script to be installed.
    scrollViewListener->SetCurIndex(0);
    scrollViewListener->SetMaxIndex(1);
}

engine::Routine BookXueWeiMediator::ShowXueweiPage_(Self self, std::u16string name) {
    engine::LogError("line_max:{}", self->line_max);
    // The reader is built with line_max, which is one reason why a name has to wait for the
    // template.
    book_reader::InstructionSetFactory::Instance().set(std::make_shared<SentenceVeticalTextReader>(
        self->from_heng, self->to_shu, self->line_max, kPageColumns, self->m_book->Extracter()));
    self->text = self->AddPage();

    // Both attempts write to the page just added; the alias is tried only if the name itself has
    // no page or its script fails.
    bool shown = co_await ChangeKeyAndExec(self, name, false);
    if (!shown) shown = co_await ChangeKeyAndExec(self, name, true);
    if (!shown) {
        // After two failures a single blank page is left, with no key and no actions.
        self->needed_points_action.clear();
        self->text->SetText(u"");
        self->key.reset();
    }

    std::vector<std::string> paths;
    for (const auto& action : self->needed_points_action) paths.push_back(action->CompletePath());
    // With three actions, the page added above is page 0 and the loop adds two more. With none,
    // the count is still 1 for the blank page.
    const int count = std::max<int>(paths.size(), 1);
    for (int page = 1; page < count; ++page) self->AddPage();
    self->scrollViewListener->SetCurIndex(0);
    // Until now the limit was the 1 that ResetPages_ set, while the first script ran.
    self->scrollViewListener->SetMaxIndex(count);
    self->labels->RefreshKeys(paths);
    self->labels->SelectLabel(0, self->key, std::nullopt);
}

engine::Task<bool> BookXueWeiMediator::ChangeKeyAndExec(Self self, std::u16string name,
                                                        bool b_synonym) {
    try {
        std::optional<std::u16string> word = name;
        if (b_synonym) {
            const auto alias = self->m_book->Synonym()->ToAlias(engine::ToUtf8(name));
            // Without an alias the word becomes empty, so the name that has just failed is not
            // queried a second time.
            word = alias ? std::optional(engine::ToUtf16(*alias)) : std::nullopt;
        }
        engine::LogInfo("ChangeKeyAndExec {}{}", engine::ToUtf8(word.value_or(u"")), b_synonym);
        self->changeKey(word);
        // Caught below, so that a name without pages ends in false just as a failing script does,
        // and the caller goes on to the alias.
        if (self->needed_points_action.empty()) throw std::runtime_error("it has no page");
        const PageRun run = self->needed_points_action.front()->RunOn(*self->text);
        co_await run;
        co_return true;
    } catch (const std::exception& error) {
        engine::LogError("{}: {}", engine::ToUtf8(name), error.what());
    }
    co_return false;
}

void BookXueWeiMediator::changeKey(const std::optional<std::u16string>& name) {
    needed_points_action.clear();
    // The actions read the key through the mediator and keep no copy, so it has to change together
    // with their list.
    key = name;
    const std::vector<KeyPoint>* const points = m_book->Extracter()->QueryAndRemember(name);
    if (!points) return;
    const BookKnowledgeClass& knowledge = m_book->KnowledgeClass();
    for (const KeyPoint& point : *points) {
        std::string path;
        // IsNeeded also fills in the path. Points that are not needed get no page: of A, B and C
        // without B, A is page 0 and C is page 1, so a page number is not a position in points.
        if (!knowledge.IsNeeded(point, path)) continue;
        std::optional<std::string> script, binary;
        knowledge.GetScriptFileName(point, script, binary);
        needed_points_action.push_back(std::make_shared<LabelAction>(
            *this, script.value_or(""), binary.value_or(""), point, std::move(path)));
    }
}

BookPanelText& BookXueWeiMediator::AddPage() {
    engine::SceneObject& page = engine::Instantiate(*page_template, Object());
    // The template was switched off when it was made, so the copy has to be switched on.
    page.SetActive(true);
    return *page.GetComponent<BookPanelText>();
}

void BookXueWeiMediator::FillPage(int page) {
    // Pages and actions can differ in number, as further pages are added only after the first
    // script has run. With one page and three actions, page 1 is turned away here, before either
    // lookup goes out of range.
    if (page >= std::min<int>(Object().ChildCount(), needed_points_action.size())) return;
    BookPanelText& widget = *Object().Child(page).GetComponent<BookPanelText>();
    LabelAction& action = *needed_points_action[page];
    // A page with text has been filled and a running one is being filled, so turning back does not
    // run the script again. A run that ended without leaving text is tried again.
    if (!widget.GetText().empty() || action.Running()) return;
    action.LogFailureOf(action.RunOn(widget));
}

void BookXueWeiMediator::OnPageChange(int page) {
    engine::LogError("OnPageChange :{}", page);
    // The same request is also made while the page is turning; the checks in FillPage keep a
    // filled or running page from being started twice.
    FillPage(page);
    labels->SelectLabel(page);
}

}  // namespace atlas
