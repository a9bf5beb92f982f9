/*
 * Hosts every opened screen in its own tab, each tab a TabSheet that carries the program ID, the
 * screen and an entry in the window menu. The constructor reads the open-program limit from
 * Main.ini and, when the shared connection is open, builds the menu bar from the menu tables. Each
 * menu item calls OpenProgram, which either brings an existing tab forward or adds a sheet, asks
 * the derived CreateProgram for the screen and docks it. closeActiveProgram and screenClosed take
 * tabs out, and closeEvent repeats that for every tab; refreshTabMarks and updateTabsVisible
 * follow each change.
 */
#include "ZZMain.h"
#include "DbError.h"
#include "FormHelpers.h"
#include "IniFile.h"
#include "LauncherLink.h"
#include "SqlQuery.h"
#include "ZZC000.h"
#include "ZZD000.h"
#include "ZZI000.h"
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Set by setProjectId; while it is empty, projectId falls back to the executable's name.
QString s_projectId;

// One tab: the program ID (the tab's hint), the docked screen and its entry in
// the window menu.
class TabSheet : public QWidget
{
public:
    // Zero margins and spacing let the docked screen fill the whole tab page.
    explicit TabSheet(const QString &programId) : programId(programId)
    {
        auto *box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
    }
    QString programId;
    // QPointer turns null once the screen is deleted, so programAt gives nullptr rather than a
    // dangling pointer.
    QPointer<QWidget> form;
    // Lives in the window menu; screenClosed deletes it and clears this pointer before the tab
    // goes.
    QAction *entry = nullptr;
};

// Paints a 16×16 icon: a green circle with a white play triangle for the active program, otherwise
// a grey page with four ruled lines (y = 5, 7, 9, 11).
QPixmap drawMark(bool active)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (active) {
        p.setPen(QPen(QColor(0, 96, 0), 1));
        p.setBrush(QColor(40, 170, 60));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        const QPointF play[] = {{6, 4.5}, {11.5, 8}, {6, 11.5}};
        p.drawPolygon(play, 3);
    } else {
        p.setPen(QPen(QColor(110, 110, 110), 1));
        p.setBrush(QColor(215, 215, 215));
        p.drawRect(QRectF(3.5, 2.5, 9, 11));
        p.setPen(QPen(QColor(140, 140, 140), 1));
        for (int y = 5; y <= 11; y += 2)
            p.drawLine(QPointF(5, y + 0.5), QPointF(11, y + 0.5));
    }
    return pm;
}
} // namespace

QIcon TfrmZZMain::tabImage(int index)
{
    // Drawn once, on the first call, and reused afterwards; any index other than 1 gives the
    // inactive mark.
    static const QIcon images[2] = {QIcon(drawMark(false)), QIcon(drawMark(true))};
    return images[index == 1 ? 1 : 0];
}

QString TfrmZZMain::projectId()
{
    if (!s_projectId.isEmpty())
        return s_projectId;
    // Example: an executable named abc.v2.exe gives ABC.V2, since completeBaseName drops only the
    // last suffix.
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toUpper();
}

void TfrmZZMain::setProjectId(const QString &id)
{
    s_projectId = id;
}

TfrmZZMain::TfrmZZMain(const QString &caption, QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmZZMain"));
    setMinimumSize(1024, 746);
    QFont f(QStringLiteral("굴림체"));
    f.setPixelSize(12);
    setFont(f);

    auto *central = new QWidget(this);
    auto *box = new QVBoxLayout(central);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    m_pgcTabs = new QTabWidget(central);
    m_pgcTabs->setObjectName(QStringLiteral("pgcTabs"));
    m_pgcTabs->setDocumentMode(true);
    box->addWidget(m_pgcTabs);
    // A dark filler panel that shows in place of the tab strip while no program is open.
    m_panTabs = new QWidget(central);
    m_panTabs->setObjectName(QStringLiteral("panTabs"));
    m_panTabs->setAutoFillBackground(true);
    QPalette pal = m_panTabs->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Dark));
    m_panTabs->setPalette(pal);
    box->addWidget(m_panTabs);
    setCentralWidget(central);
    // Every tab switch repaints the active and inactive marks on the tabs and in the window menu.
    connect(m_pgcTabs, &QTabWidget::currentChanged, this, [this] { refreshTabMarks(); });

    menuBar()->setObjectName(QStringLiteral("mmuMenu"));
    m_mmuMenuWindow = menuBar()->addMenu(QStringLiteral("창(&W)"));
    m_mmuMenuWindow->setObjectName(QStringLiteral("mmuMenuWindow"));
    m_mmuMenuWindowClose = m_mmuMenuWindow->addAction(QStringLiteral("종료"));
    m_mmuMenuWindowClose->setObjectName(QStringLiteral("mmuMenuWindowClose"));
    m_mmuMenuWindowClose->setShortcut(QKeySequence(Qt::Key_F12));
    m_mmuMenuWindowClose->setVisible(false);
    connect(m_mmuMenuWindowClose, &QAction::triggered, this, &TfrmZZMain::closeActiveProgram);
    // A hidden menu entry takes no keys in Qt; the key is bound beside it.
    m_closeKey = new QShortcut(QKeySequence(Qt::Key_F12), this);
    connect(m_closeKey, &QShortcut::activated, this, &TfrmZZMain::closeActiveProgram);

    // With no tabs yet, the dark panel shows and the tab strip is hidden.
    updateTabsVisible();
    loadProgramLimit();
    // The menu, and DbTitle with it, is read only when the shared connection exists and reports
    // itself connected.
    m_connectionOpen = TfrmZZD000::instance() && TfrmZZD000::instance()->isConnected();
    if (m_connectionOpen)
        buildMenu();
    // DbTitle is what buildMenu has just read, or whatever it held before when no menu was read.
    setWindowTitle(caption + QLatin1Char('(') + Login::DbTitle + QLatin1Char(')'));
}

TfrmZZMain::~TfrmZZMain() = default;

void TfrmZZMain::loadProgramLimit()
{
    const IniFile ini(Login::ExeDir + QStringLiteral("Main.ini"));
    // A missing file or key leaves the limit at 10 programs open at once.
    m_programLimit = ini.readInteger(QStringLiteral("MAIN"), QStringLiteral("PROGRAM_COUNT"), 10);
}

void TfrmZZMain::buildMenu()
{
    try {
        Session &db = Db();
        const QString project = projectId();
        // Read before the menus so the caption set at the end of the constructor can show it.
        Login::DbTitle = SqlQuery::select(db,
                                          QStringLiteral("SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'Z9999' AND DETAIL = :P0"),
                                          {{QStringLiteral("P0"), TfrmZZD000::instance()->account().toUpper()}})
                             .scalarText();
        // The project's menu groups in display order; a DISPLAY_SEQ of 0 or less keeps a group off
        // the bar.
        const RowSet groups = SqlQuery::select(
            db, QStringLiteral("SELECT MENU_ID, MENU_NAME FROM ZA040MS WHERE PROJECT_ID = :P0 AND DISPLAY_SEQ > 0 ORDER BY DISPLAY_SEQ"),
            {{QStringLiteral("P0"), project}});
        // (programs of the employee's level UNION ALL programs added for him) EXCEPT
        // programs removed for him: both engines apply the set operators left to right.
        SqlQuery programs(db, QStringLiteral(
            "SELECT MENU_ID, PROGRAM_ID, PROGRAM_NAME FROM ZA050MS WHERE PROJECT_ID = :P0 AND MENU_ID = :P1 "
            "AND PROGRAM_ID IN (SELECT PROGRAM_ID FROM ZA140MS WHERE PROJECT_ID = :P0 AND PROJECT_LEVEL = "
            "(SELECT PROJECT_LEVEL FROM ZA130MS WHERE EMP_NO = :P2 AND PROJECT_ID = :P0) "
            "UNION ALL SELECT PROGRAM_ID FROM ZA150MS WHERE EMP_NO = :P2 AND PROJECT_ID = :P0 AND ADD_YN = 'Y' "
            "EXCEPT SELECT PROGRAM_ID FROM ZA150MS WHERE EMP_NO = :P2 AND PROJECT_ID = :P0 AND ADD_YN = 'N') "
            "AND DISPLAY_SEQ > 0 ORDER BY DISPLAY_SEQ"));
        // One query object serves every group: P0 and P2 are set once, and only P1 changes before
        // each open.
        programs.setParam(QStringLiteral("P0"), project);
        programs.setParam(QStringLiteral("P2"), Login::EmpNo);
        for (int g = 0; g < groups.rowCount(); ++g) {
            const QString menuId = groups.text(g, QStringLiteral("MENU_ID"));
            programs.setParam(QStringLiteral("P1"), menuId);
            const RowSet &rows = programs.open();
            if (rows.isEmpty())
                continue; // a group without a permitted program does not appear
            auto *group = new QMenu(groups.text(g, QStringLiteral("MENU_NAME")), menuBar());
            group->setObjectName(QStringLiteral("mmu") + menuId);
            // Inserting in front of the window menu's action keeps 창(&W) last on the bar, with the
            // groups ahead of it in DISPLAY_SEQ order.
            menuBar()->insertMenu(m_mmuMenuWindow->menuAction(), group);
            for (int r = 0; r < rows.rowCount(); ++r) {
                const QString caption = rows.text(r, QStringLiteral("PROGRAM_NAME"));
                const QString id = rows.text(r, QStringLiteral("PROGRAM_ID"));
                QAction *item = group->addAction(caption);
                item->setObjectName(QStringLiteral("mnu") + id);
                // The program ID travels as the action's data and status tip; the click passes the
                // caption with its accelerator, which OpenProgram strips for the tab.
                item->setData(id);
                item->setStatusTip(id);
                connect(item, &QAction::triggered, this, [this, caption, id] { OpenProgram(caption, id); });
            }
        }
    } catch (const DbError &e) {
        // Whatever was read stays usable; the user learns why the rest is missing.
        ShowError(QStringLiteral("메뉴를 읽지 못했습니다.\r\r에러내용:\r") + e.message());
    }
}

int TfrmZZMain::programCount() const
{
    return m_pgcTabs->count();
}

QString TfrmZZMain::programIdAt(int index) const
{
    // The static_cast holds because OpenProgram adds only TabSheets as pages; widget() gives null
    // for an index out of range.
    auto *sheet = static_cast<TabSheet *>(m_pgcTabs->widget(index));
    return sheet ? sheet->programId : QString();
}

QWidget *TfrmZZMain::programAt(int index) const
{
    auto *sheet = static_cast<TabSheet *>(m_pgcTabs->widget(index));
    return sheet ? sheet->form.data() : nullptr;
}

int TfrmZZMain::activeIndex() const
{
    return m_pgcTabs->currentIndex();
}

int TfrmZZMain::indexOfForm(const QWidget *form) const
{
    // Matches the tab whose sheet holds form at any depth, so a screen nested deeper inside the
    // sheet is still found; a null form gives -1.
    for (int i = 0; i < m_pgcTabs->count(); ++i)
        if (form && m_pgcTabs->widget(i)->isAncestorOf(form))
            return i;
    return -1;
}

bool TfrmZZMain::OpenProgram(const QString &caption, const QString &programId)
{
    // An already open program is only brought to the front; false tells the caller that no new tab
    // was made.
    for (int i = 0; i < m_pgcTabs->count(); ++i) {
        if (programIdAt(i) == programId) {
            m_pgcTabs->setCurrentIndex(i);
            refreshTabMarks();
            return false;
        }
    }
    // Example: with the default limit of 10 and ten tabs open, an eleventh program is refused with
    // a message.
    if (m_pgcTabs->count() == m_programLimit) {
        ShowError(QStringLiteral("최대 %1개의 프로그램만 동시에 실행할 수 있습니다.").arg(m_programLimit));
        return false;
    }
    // Example: the caption "매출조회(&S)" becomes the tab text "매출조회"; everything from the first "(&"
    // onwards is dropped.
    QString text = caption;
    const int accel = int(text.indexOf(QStringLiteral("(&")));
    if (accel >= 0)
        text.truncate(accel);

    // The tab is added and made current before the screen exists, because DockProgram docks into
    // the last tab.
    auto *sheet = new TabSheet(programId);
    const int index = m_pgcTabs->addTab(sheet, text);
    m_pgcTabs->setTabToolTip(index, programId);
    updateTabsVisible();
    m_pgcTabs->setCurrentIndex(index);

    QWidget *form = nullptr;
    try {
        // Derived windows build the screen here and may dock it themselves through DockProgram.
        form = CreateProgram(programId);
    } catch (const DbError &e) {
        // A screen that cannot read its start-up data is not opened half-way.
        ShowError(QStringLiteral("프로그램을 열지 못했습니다.\r\r에러내용:\r") + e.message());
        form = nullptr;
    }
    bool added = false;
    if (!form) {
        // A failed or unknown program leaves no empty tab behind.
        m_pgcTabs->removeTab(m_pgcTabs->indexOf(sheet));
        delete sheet;
        updateTabsVisible();
    } else {
        // Docks a screen that CreateProgram returned without docking it itself.
        if (!sheet->isAncestorOf(form))
            DockProgram(form);
        sheet->form = form;
        // This window-menu entry re-opens the program, and the search at the top of OpenProgram
        // turns that into bringing this tab forward.
        sheet->entry = m_mmuMenuWindow->addAction(text);
        sheet->entry->setData(programId);
        connect(sheet->entry, &QAction::triggered, this, [this, text, programId] { OpenProgram(text, programId); });
        added = true;
    }
    refreshTabMarks();
    return added;
}

QWidget *TfrmZZMain::DockProgram(QWidget *form)
{
    // Takes the last tab, the one OpenProgram has just added; with no tabs, widget(-1) is null and
    // nothing is docked.
    auto *sheet = static_cast<TabSheet *>(m_pgcTabs->widget(m_pgcTabs->count() - 1));
    if (!sheet || !form)
        return nullptr;
    // Reparenting makes the sheet own the screen, so deleting the sheet deletes the screen too.
    form->setParent(sheet);
    sheet->layout()->addWidget(form);
    form->show();
    FocusFirstInput(form);
    return form;
}

bool TfrmZZMain::closeActiveProgram()
{
    const int index = m_pgcTabs->currentIndex();
    if (index < 0)
        return false;
    // The QPointer shows afterwards whether the close deleted the screen.
    QPointer<QWidget> form = programAt(index);
    if (!form)
        return false;
    // A hosted screen answers by calling screenClosed itself (its close event stays
    // ignored: the tab frees it); any other widget that agrees to close is taken
    // out here.
    if (form->close() && indexOfForm(form) >= 0)
        screenClosed(form);
    // True when the screen is gone or sits in no tab any more; a refusal leaves it in its tab and
    // gives false.
    return form.isNull() || indexOfForm(form) < 0;
}

void TfrmZZMain::screenClosed(QWidget *form)
{
    // A form found in no tab falls back to the current tab.
    int index = indexOfForm(form);
    if (index < 0)
        index = m_pgcTabs->currentIndex();
    if (index < 0)
        return;
    auto *sheet = static_cast<TabSheet *>(m_pgcTabs->widget(index));
    // Deleting the QAction also removes it from the window menu.
    delete sheet->entry;
    sheet->entry = nullptr;
    m_pgcTabs->removeTab(index);
    // The screen is still inside its close handler: free the tab (and the screen
    // with it) once that has returned.
    sheet->hide();
    sheet->deleteLater();
    updateTabsVisible();
    refreshTabMarks();
}

void TfrmZZMain::refreshTabMarks()
{
    const int active = m_pgcTabs->currentIndex();
    for (int i = 0; i < m_pgcTabs->count(); ++i) {
        // Each window-menu entry gets the same mark as its tab, so the menu also shows which
        // program is active.
        const QIcon mark = tabImage(i == active ? 1 : 0);
        m_pgcTabs->setTabIcon(i, mark);
        if (QAction *entry = static_cast<TabSheet *>(m_pgcTabs->widget(i))->entry)
            entry->setIcon(mark);
    }
}

void TfrmZZMain::updateTabsVisible()
{
    // Exactly one of the tab strip and the dark panel is visible at any time.
    const bool any = m_pgcTabs->count() > 0;
    m_pgcTabs->setVisible(any);
    m_panTabs->setVisible(!any);
}

// The frame itself creates no screen, so OpenProgram on it removes the tab again; derived windows
// override this.
QWidget *TfrmZZMain::CreateProgram(const QString &)
{
    return nullptr;
}

void TfrmZZMain::closeEvent(QCloseEvent *event)
{
    // Close every tab as F12 does, so each screen with unsaved work asks once. The
    // first screen that refuses keeps the program open and the rest untouched: the
    // user said No to go back to work, not to be asked about every other screen.
    m_closingAll = true;
    // left caps the passes at the starting tab count; each successful close removes the current
    // tab and Qt makes a neighbour current, so the next pass closes that one.
    for (int left = m_pgcTabs->count(); left > 0 && closeActiveProgram(); --left) {
    }
    m_closingAll = false;
    // Accepting only when no tabs remain keeps the window open after a refusal.
    event->setAccepted(m_pgcTabs->count() == 0);
    // The launcher hears of every close request, whether it was accepted or not.
    LauncherLink::notifyClosed();
}

void TfrmZZMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Docked screens follow the frame's size.
    propagateSize();
}

void TfrmZZMain::propagateSize()
{
    // Every screen gets the current page's size, the ones on hidden tabs included, so switching
    // tabs shows them already sized.
    QWidget *page = m_pgcTabs->currentWidget();
    if (!page)
        return;
    const int w = page->width(), h = page->height();
    for (int i = 0; i < m_pgcTabs->count(); ++i) {
        QWidget *form = programAt(i);
        // TfrmZZI000 screens take the size through hostResized; other widgets are resized
        // directly.
        if (auto *screen = qobject_cast<TfrmZZI000 *>(form))
            screen->hostResized(w, h);
        else if (form)
            form->resize(w, h);
    }
}
