// The main window's part in the game's files: resuming at start, keeping the game in progress,
// numbered deals, saving and opening games, and the replay of an opened or just finished game. The
// storage calls are TGameFiles', the replay's steps TReplayBar's.
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QSignalBlocker>
#include <QStandardPaths>

#include "BoardArea.h"
#include "DealEntry.h"
#include "DealNumber.h"
#include "DisplayText.h"
#include "GameFile.h"
#include "GameFiles.h"
#include "ReplayBar.h"
#include "ScaledLayout.h"
#include "TitleBar.h"
#include "TorvellaMain.h"

namespace {

// cbOpponent's items are the opponents in their order: two people, then the levels from the easiest.
TOpponent ChosenOpponent(const QComboBox& box)
{
    const int index = box.currentIndex();
    return index >= 1 && index <= 3 ? static_cast<TOpponent>(index) : TOpponent::TwoPlayers;
}

QAction* FileAction(QWidget& window, const char* name, const char* text, const char* keys)
{
    auto* action = new QAction(DisplayText(std::string(text)), &window);
    action->setObjectName(name);
    action->setShortcut(QKeySequence(QLatin1String(keys)));
    window.addAction(action); // the keys work wherever the window has the focus
    return action;
}

} // namespace

void TTorvellaMain::CreateFileControls()
{
    FFiles = std::make_unique<TGameFiles>();
    FBoard->SetNumberedDeals(true);
    aSaveGame = FileAction(*this, "aSaveGame", "Enregistrer la partie…", "Ctrl+S");
    aOpenGame = FileAction(*this, "aOpenGame", "Ouvrir une partie…", "Ctrl+O");
    aDealNumber = FileAction(*this, "aDealNumber", "Jouer la partie n°…", "Ctrl+G");
    aReplayLast = FileAction(*this, "aReplayLast", "Revoir la dernière partie", "");
    connect(aSaveGame, &QAction::triggered, this, &TTorvellaMain::SaveGameClick);
    connect(aOpenGame, &QAction::triggered, this, &TTorvellaMain::OpenGameClick);
    connect(aDealNumber, &QAction::triggered, this, &TTorvellaMain::DealNumberClick);
    connect(aReplayLast, &QAction::triggered, this, &TTorvellaMain::ReplayLastClick);
    connect(rTitleBar, &TTitleBar::MenuClicked, this, &TTorvellaMain::rMenuClick);
}

TReplayBar* TTorvellaMain::ReplayBar()
{
    if (FReplay == nullptr) {
        FReplay = new TReplayBar(*slResize, *FBoard);
        connect(FReplay, &TReplayBar::ResumeAsked, this, &TTorvellaMain::ResumeHereClick);
        connect(FReplay, &TReplayBar::CloseAsked, this, &TTorvellaMain::CloseReplay);
    }
    return FReplay;
}

TDealEntry* TTorvellaMain::DealEntry()
{
    if (FDealEntry == nullptr) {
        FDealEntry = new TDealEntry(*slResize);
        FBoard->WatchControl(FDealEntry->eDealNumber);
        FBoard->WatchControl(FDealEntry->btnDealNumber);
        connect(FDealEntry, &TDealEntry::Confirmed, this, &TTorvellaMain::DealNumberConfirmed);
    }
    return FDealEntry;
}

void TTorvellaMain::ResumeAtStart()
{
    if (std::optional<TGameToResume> game = FFiles->LoadCurrent()) {
        const QSignalBlocker quiet(cbOpponent);
        cbOpponent->setCurrentIndex(static_cast<int>(game->Opponent));
        FBoard->Resume(game->State, game->History, game->Opponent, game->ComputerSide, game->ComputerWaits);
    }
}

void TTorvellaMain::KeepGame()
{
    // A take-back on its way shows the computer's turn half taken back: the game kept is the one
    // before the press until the game it leads to is on the board.
    if (FFiles != nullptr && !FBoard->Replaying() && !(FReplay != nullptr && FReplay->Active()) &&
        !FBoard->TakingBack())
        FFiles->Keep(*FBoard, ChosenOpponent(*cbOpponent));
}

void TTorvellaMain::closeEvent(QCloseEvent* event)
{
    FBoard->FinishTakeBack(); // the press is kept where it leads, as it would have ended
    FBoard->FinishAnimation(); // so is the action on its way on screen
    KeepGame();
    FFiles->Flush();
    QWidget::closeEvent(event);
}

void TTorvellaMain::ShowDealNumber()
{
    const int number = FBoard->State().DealNumber;
    rTitleBar->lDealNumber->setText(number != 0 ? DisplayText("Partie n° " + std::to_string(number)) : QString());
}

void TTorvellaMain::ShowFileCommands()
{
    if (aSaveGame == nullptr)
        return; // before the menu's commands are made
    aSaveGame->setEnabled(FBoard->State().GameMode != ModeNoGame);
    aReplayLast->setEnabled(!PlayedHistory().LastGame().Turns.empty());
}

void TTorvellaMain::rMenuClick()
{
    if (FFileMenu == nullptr) {
        FFileMenu = new QMenu(this);
        FFileMenu->setObjectName("mnuGameFiles");
        FFileMenu->addActions({aSaveGame, aOpenGame, aDealNumber, aReplayLast});
    }
    ShowFileCommands();
    FFileMenu->popup(rTitleBar->rMenu->mapToGlobal(QPoint(0, rTitleBar->rMenu->height())));
}

QString TTorvellaMain::ChooseFile(bool save)
{
    if (FFileChooser)
        return FFileChooser(save);
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(folder).exists())
        folder = QDir::homePath();
    const QString filter = QStringLiteral("Parties de Torvella (*%1)").arg(QLatin1String(GameFileSuffix));
    if (!save)
        return QFileDialog::getOpenFileName(this, DisplayText(std::string("Ouvrir une partie")), folder, filter);
    // A name to keep or change: the deal's number, which deals the board again.
    const int number = FBoard->State().DealNumber;
    const QString name = number != 0 ? QStringLiteral("partie-%1").arg(number) : QStringLiteral("partie");
    QFileDialog dialog(this, DisplayText(std::string("Enregistrer la partie")),
                       QDir(folder).filePath(name + QLatin1String(GameFileSuffix)), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds the ending itself, so that the file it asks about before replacing one is the
    // file written: a name typed without it would otherwise replace a saved game without a question.
    dialog.setDefaultSuffix(QString::fromLatin1(GameFileSuffix + 1));
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        // A name with a dot of its own keeps it, and the ending is added to it when written: the file
        // the dialog asked about is not that one, so a saved game of that name is asked about here.
        const QString path = dialog.selectedFiles().front();
        const QString written = WithGameSuffix(path);
        if (written == path || !QFileInfo::exists(written))
            return path;
        const std::string question = "« " + QFileInfo(written).fileName().toStdString() +
                                     " » existe déjà.\r\nVoulez-vous le remplacer ?";
        if (ShowOwnMsg(question, mtQuestion) == mrYes)
            return path;
    }
}

void TTorvellaMain::SaveGameClick()
{
    if (FBoard->State().GameMode == ModeNoGame)
        return; // nothing dealt yet
    // The game as it stands at the press: the computer plays on behind the dialog, and may end the
    // game and deal a new board before a name is chosen. As on closing, a take-back under way is
    // where it leads and the action on its way on screen is made. A replay saves its record, whole.
    FBoard->FinishTakeBack();
    FBoard->FinishAnimation();
    const TGameRecord record = FBoard->Replaying() ? FReplay->Navigator().Record()
                                                   : FFiles->Record(*FBoard, ChosenOpponent(*cbOpponent));
    const QString path = ChooseFile(true);
    if (path.isEmpty())
        return;
    const std::string error = FFiles->Save(path, record);
    if (!error.empty())
        ShowOwnMsg(error, mtError);
}

void TTorvellaMain::OpenGameClick()
{
    if (!AtRest())
        return;
    const QString path = ChooseFile(false);
    if (path.isEmpty())
        return;
    const TRecordReading read = FFiles->Open(path);
    if (!read.Error.empty()) {
        ShowOwnMsg(read.Error, mtError); // the board stays exactly as it was
        return;
    }
    OpenReplay(read.Record);
}

const TGameHistory& TTorvellaMain::PlayedHistory() const
{
    // A replay's board holds the history of the record shown, whose last game is not the player's.
    return FBoard->Replaying() && FBeforeReplay ? FBeforeReplay->History : FBoard->Game().History();
}

void TTorvellaMain::ReplayLastClick()
{
    if (PlayedHistory().LastGame().Turns.empty())
        return;
    OpenReplay(FBoard->Replaying() ? FFiles->LastRecord(PlayedHistory()) : FFiles->LastRecord(*FBoard));
}

bool TTorvellaMain::AtRest() const
{
    // A take-back under way would go on over the replay's board and put its own game back there.
    const TGameState& state = FBoard->State();
    return !state.Animating && !state.Repeating && state.PelletInUse == 0 && !FBoard->TakingBack();
}

void TTorvellaMain::OpenReplay(const TGameRecord& record)
{
    if (!AtRest()) {
        // The file chosen while the computer's action went on behind the dialog is not dropped.
        FPendingReplay = std::make_unique<TGameRecord>(record);
        return;
    }
    FPendingReplay.reset();
    if (!FBoard->Replaying())
        FBeforeReplay = std::make_unique<TGameToResume>(TGameToResume{
            FBoard->State(), FBoard->Game().History(), ChosenOpponent(*cbOpponent), FBoard->ComputerSide(),
            FBoard->ComputerWaits()});
    if (FDealEntry != nullptr)
        FDealEntry->Close();
    cbOpponent->setEnabled(false); // the game put aside keeps its opponent
    ReplayBar()->Open(record);
    ShowControlsState();
}

void TTorvellaMain::OpenPendingReplay()
{
    // From the event loop, not from inside the change that brought the board to rest.
    if (FPendingReplay && AtRest())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (FPendingReplay && AtRest()) {
                    const TGameRecord record = *FPendingReplay;
                    OpenReplay(record);
                }
            },
            Qt::QueuedConnection);
}

void TTorvellaMain::CloseReplay()
{
    if (!FBoard->Replaying())
        return;
    FReplay->Close();
    cbOpponent->setEnabled(true);
    if (FBeforeReplay) {
        const TGameToResume game = *FBeforeReplay;
        FBeforeReplay.reset();
        FBoard->Resume(game.State, game.History, game.Opponent, game.ComputerSide, game.ComputerWaits);
    }
    ShowControlsState();
}

void TTorvellaMain::ResumeHereClick()
{
    if (!FBoard->Replaying())
        return;
    const TReplayNavigator& replay = FReplay->Navigator();
    if (!replay.MayResume())
        return;
    std::string question = "Reprendre la partie ici ?";
    if (replay.DropsRest())
        question += "\r\nLa suite de la partie revue sera perdue.";
    if (FBeforeReplay && !FBeforeReplay->History.Game().Turns.empty())
        question += "\r\nLa partie en cours sera abandonnée.";
    if (ShowOwnMsg(question, mtQuestion) != mrYes)
        return;
    const std::optional<TGameToResume> here = FReplay->Here();
    if (!here)
        return;
    const TGameRecord record = replay.Record();
    FReplay->Close();
    FBeforeReplay.reset();
    PlayOn(*here, record);
}

void TTorvellaMain::PlayOn(const TGameToResume& game, const TGameRecord& record)
{
    {
        const QSignalBlocker quiet(cbOpponent);
        cbOpponent->setCurrentIndex(static_cast<int>(game.Opponent));
    }
    cbOpponent->setEnabled(true);
    FFiles->Resumed(record);
    FBoard->Resume(game.State, game.History, game.Opponent, game.ComputerSide, game.ComputerWaits);
    ShowControlsState();
}

void TTorvellaMain::DealNumberClick()
{
    DealEntry()->Open();
}

void TTorvellaMain::DealNumberConfirmed(const QString& text)
{
    const TDealNumberEntry entry = ParseDealNumber(text.toStdString());
    if (!entry.Error.empty()) {
        ShowOwnMsg(entry.Error, mtWarning);
        FDealEntry->Open(); // the text selected, to be typed again
        return;
    }
    FDealEntry->Close();
    CloseReplay();
    FBoard->DealNumber(entry.Number);
}
