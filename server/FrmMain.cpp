#include "server/FrmMain.hpp"

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "framework/Logs.hpp"
#include "framework/Processes.hpp"
#include "framework/ProgramFolder.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "server/Server.hpp"
#include "server/StatusScreen.hpp"
#include "server/core/KvServer.hpp"

namespace FrmMainDetail {

using TKey = TStatusScreen::TKey;
using TKind = TStatusScreen::TKey::TKind;
using TStyle = TStatusScreen::TStyle;

// How long the screen waits for a key before it looks at the log and redraws.
constexpr int PollMs = 100;
// The memo keeps the most recent lines only.
constexpr size_t MemoLimit = 5000;
constexpr size_t PortTextLimit = 10;
constexpr size_t CustomPathLimit = 1000;

// After the service registration child has ended, the window waited this long before it
// answered again. Test knob: TORVANE_TEST_SERVICE_WAIT_MS shortens it.
int ServiceActionWaitMs() {
    if (const char* value = std::getenv("TORVANE_TEST_SERVICE_WAIT_MS"))
        return std::max(0, TStrictNumber::ToIntDef(value, 2000));
    return 2000;
}

// Log lines reach the screen from any thread through this queue; the screen's own thread
// takes them out between keys.
class TMemoQueue {
public:
    void Push(std::string ALine) {
        std::lock_guard lock(FLock);
        FLines.push_back(std::move(ALine));
        if (FLines.size() > MemoLimit)
            FLines.pop_front();
    }
    std::deque<std::string> Take() {
        std::lock_guard lock(FLock);
        return std::exchange(FLines, {});
    }

private:
    std::mutex FLock;
    std::deque<std::string> FLines;
};

// The screen is the log's window output while it lives, whatever way it ends.
class TMemoRegistration {
public:
    explicit TMemoRegistration(std::shared_ptr<TMemoQueue> AQueue) {
        TLibFunctions::SetMemoOutput(
            [queue = std::move(AQueue)](const std::string& ALine) { queue->Push(ALine); });
    }
    ~TMemoRegistration() { TLibFunctions::SetMemoOutput(nullptr); }
};

// SIGTERM and SIGINT are blocked in every thread of the process; this thread takes them and
// asks the screen to close, as the quit key does.
class TStopSignalWatch {
public:
    explicit TStopSignalWatch(std::atomic<bool>& AQuit) {
        FThread = std::thread([this, &AQuit] {
            sigset_t signals;
            sigemptyset(&signals);
            sigaddset(&signals, SIGTERM);
            sigaddset(&signals, SIGINT);
            const timespec wait{0, PollMs * 1000 * 1000};
            while (!FDone) {
                const int received = sigtimedwait(&signals, nullptr, &wait);
                if (received == SIGTERM || received == SIGINT) {
                    AQuit = true;
                    return;
                }
            }
        });
    }
    ~TStopSignalWatch() {
        FDone = true;
        FThread.join();
    }

private:
    std::atomic<bool> FDone{false};
    std::thread FThread;
};

// The lines of a text, without their line ends; tabs become blanks.
std::vector<std::string> SplitLines(const std::string& AText) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : AText) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c == '\t') {
            line += "    ";
        } else if (c != '\r') {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// The port of the port field, as the window's integer conversion accepted it.
int PortOf(const std::string& AText) {
    const auto number = TStrictNumber::ToInt64(AText);
    if (!number)
        throw std::invalid_argument("'" + AText + "' não é um valor inteiro válido.");
    if (*number < 1 || *number > 65535)
        throw std::invalid_argument("A porta " + std::to_string(*number) +
                                    " não é válida: informe um número de 1 a 65535.");
    return static_cast<int>(*number);
}

enum class TControl {
    Port,
    ShowLogs,
    Swagger,
    UsePool,
    AutoStartGuardian,
    Ambiente,
    Start,
    Stop,
    Reconfig,
    Install,
    Uninstall,
    CustomPath,
    Customizar,
    Clear,
    Help,
    Quit
};
// Every control in the order of the enumeration: the focus moves along it.
constexpr TControl AllControls[] = {TControl::Port,
                                    TControl::ShowLogs,
                                    TControl::Swagger,
                                    TControl::UsePool,
                                    TControl::AutoStartGuardian,
                                    TControl::Ambiente,
                                    TControl::Start,
                                    TControl::Stop,
                                    TControl::Reconfig,
                                    TControl::Install,
                                    TControl::Uninstall,
                                    TControl::CustomPath,
                                    TControl::Customizar,
                                    TControl::Clear,
                                    TControl::Help,
                                    TControl::Quit};

struct TButton {
    TControl Control;
    int Function;  // the function key that presses it
    const char* Caption;
};
constexpr TButton Buttons[] = {
    {TControl::Help, 1, "Help (?)"},
    {TControl::Start, 2, "Start"},
    {TControl::Stop, 3, "Stop"},
    {TControl::Reconfig, 4, "Reconfig Database System"},
    {TControl::Customizar, 5, "Customizar"},
    {TControl::Install, 6, "Install Service"},
    {TControl::Uninstall, 7, "Uninstall Service"},
    {TControl::Clear, 8, "Clear log"},
    {TControl::Quit, 10, "Sair"},
};

const TButton* ButtonOf(TControl AControl) {
    for (const auto& button : Buttons)
        if (button.Control == AControl)
            return &button;
    return nullptr;
}

// The outcome of a service registration run: the text to show and whether it failed.
struct TOutcome {
    std::string Text;
    bool Failed = false;
};

class TForm {
public:
    explicit TForm(TStatusScreen& AScreen, std::shared_ptr<TMemoQueue> AQueue)
        : FScreen(AScreen), FQueue(std::move(AQueue)) {}

    ~TForm() {
        if (FServiceWorker.joinable())
            FServiceWorker.join();
    }

    int Run() {
        FormCreate();
        TStopSignalWatch signals(FQuit);
        FormActivate();
        while (!FQuit) {
            Draw();
            if (const auto key = FScreen.ReadKey(PollMs))
                HandleKey(*key);
        }
        FormClose();
        return 0;
    }

private:
    // -----------------------------------------------------------------------------------------
    // The window's events

    void FormCreate() {
        const auto& settings = Settings();
        FCaption = settings.SystemName + " v. " + ServerVersion();
        FPortText = std::to_string(settings.Port);
        FShowLogs = settings.ShowLogs;
        FSwagger = settings.UseSwagger;
        FUsePool = settings.UsePool;
        FAutoStartGuardian = settings.AutoStartGuardian;
        FMaker = TKvServer::IsMaquinaBrisden();
        FAmbiente = FMaker && settings.Ambiente == 1 ? 1 : 0;
        FCustomPathText = settings.CustomPath;
    }

    void FormActivate() {
        if (!Tserver::ServeIsRun())
            Click(TControl::Start);
    }

    void FormClose() {
        if (Tserver::ServeIsRun()) {
            ShowMessage("Parando o servidor...", false);
            Draw();
            Tserver::Stop();
        }
        if (FServiceWorker.joinable()) {
            ShowMessage("Aguardando o fim da operação do serviço...", false);
            Draw();
            FServiceWorker.join();
        }
    }

    // Applies the options to the settings; a port that is no integer stops it before any
    // setting changes.
    void ApplyOptions() {
        auto& settings = Settings();
        const int port = PortOf(FPortText);
        settings.Port = port;
        settings.ShowLogs = FShowLogs;
        settings.UseSwagger = FSwagger;
        settings.UsePool = FUsePool;
        settings.AutoStartGuardian = FAutoStartGuardian;
        if (FMaker)
            settings.Ambiente = static_cast<uint8_t>(FAmbiente);
        Tserver::SaveInitialParams();
    }

    void btnStartClick() {
        ApplyOptions();
        Wait("Iniciando o servidor...");
        Tserver::StartSever(Settings().Port);
        if (!Tserver::ServeIsRun()) {
            // StartSever has logged the listener's own error.
            ShowMessage("O servidor não pôde escutar na porta " + std::to_string(Settings().Port) +
                            "; veja o log.",
                        true);
            return;
        }
        FCustomPathText = Settings().CustomPath;
    }

    void btnStopClick() {
        Wait("Parando o servidor...");
        Tserver::Stop();
        // The options are editable again; the port is what one changes first.
        FFocus = TControl::Port;
    }

    void btnReconfigClick() {
        Wait("Reconfigurando a base de dados...");
        Tserver::Reconfig(false);
        AddMemo("string de conecção modificada para " + TKvServer::DatabaseString());
    }

    void Button1Click() {
        Settings().CustomPath = FCustomPathText;
        Wait("Reconfigurando a base de dados...");
        Tserver::Reconfig(true);
        AddMemo("string de conecção modificada para " + Settings().CustomPath);
        Tserver::SaveInitialParams();
    }

    // The registration runs the program again; its own thread waits for it, so the screen
    // keeps answering (and a stop signal is taken) meanwhile.
    void RunServiceAction(const std::string& ASwitch, const std::string& AHandler) {
        if (FServiceRunning)
            return;
        if (FServiceWorker.joinable())
            FServiceWorker.join();
        const std::string arguments = " " + ASwitch + " /Silent";
        FServiceRunning = true;
        ShowMessage("Aguarde:" + arguments + "...", false);
        FServiceWorker = std::thread([this, arguments, AHandler, queue = FQueue] {
            std::string output;
            const int code =
                TLibFunctions::RunAndCapture(TProgramFolder::ExecutablePath().string(),
                                             TLibFunctions::SplitCommandLine(arguments), output);
            for (auto& line : SplitLines(output)) queue->Push(std::move(line));
            if (code >= 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(ServiceActionWaitMs()));
            TOutcome outcome;
            if (code < 0)
                outcome = {"The operation " + arguments + " could not executed.", true};
            else if (code != 0)
                outcome = {"A operação" + arguments + " terminou com o código " +
                               std::to_string(code) + ".",
                           true};
            else
                outcome = {"Operação" + arguments + " concluída.", false};
            if (outcome.Failed)
                TLibFunctions::PrintLogs(Tlogs{"[TfrmMain." + AHandler + "]", outcome.Text}, true);
            std::lock_guard lock(FServiceLock);
            FServiceOutcome = outcome;
            FServiceRunning = false;
        });
    }

    void btnClearClick() {
        TakeLog();
        FMemo.clear();
        FScroll = 0;
    }

    void btnHelpClick() { Tserver::printHelper(); }

    // -----------------------------------------------------------------------------------------
    // Controls

    bool Visible(TControl AControl) const {
        switch (AControl) {
            case TControl::Ambiente:
            case TControl::CustomPath:
            case TControl::Customizar:
                return FMaker;
            default:
                return true;
        }
    }

    bool Enabled(TControl AControl) const {
        const bool listening = Tserver::ServeIsRun();
        switch (AControl) {
            case TControl::Port:
            case TControl::ShowLogs:
            case TControl::Swagger:
            case TControl::UsePool:
            case TControl::AutoStartGuardian:
            case TControl::Ambiente:
            case TControl::Start:
                return !listening;
            case TControl::Stop:
                return listening;
            case TControl::Install:
            case TControl::Uninstall:
                return !FServiceRunning;
            default:
                return Visible(AControl);
        }
    }

    bool Focusable(TControl AControl) const { return Visible(AControl) && Enabled(AControl); }

    void MoveFocus(int AStep) {
        const int count = static_cast<int>(std::size(AllControls));
        int index = static_cast<int>(FFocus);
        for (int tries = 0; tries < count; ++tries) {
            index = (index + AStep + count) % count;
            if (Focusable(AllControls[index])) {
                FFocus = AllControls[index];
                return;
            }
        }
    }

    // A control that became disabled or hidden hands the focus to the next one.
    void KeepFocusUsable() {
        if (!Focusable(FFocus))
            MoveFocus(1);
    }

    void Click(TControl AControl) {
        if (!Focusable(AControl))
            return;
        FMessage.clear();
        const char* handler = "";
        try {
            switch (AControl) {
                case TControl::Start:
                    handler = "btnStartClick";
                    btnStartClick();
                    break;
                case TControl::Stop:
                    handler = "btnStopClick";
                    btnStopClick();
                    break;
                case TControl::Reconfig:
                    handler = "btnReconfigClick";
                    btnReconfigClick();
                    break;
                case TControl::Customizar:
                    handler = "Button1Click";
                    Button1Click();
                    break;
                case TControl::Install:
                    RunServiceAction("/Install", "btnInstallClick");
                    break;
                case TControl::Uninstall:
                    RunServiceAction("/UnInstall", "btnUninstallClick");
                    break;
                case TControl::Clear:
                    handler = "btnClearClick";
                    btnClearClick();
                    break;
                case TControl::Help:
                    handler = "btnHelpClick";
                    btnHelpClick();
                    break;
                case TControl::Quit:
                    FConfirmQuit = true;
                    ShowMessage("Encerrar o programa? O servidor será parado. (s/n)", false);
                    break;
                default:
                    break;
            }
        } catch (const std::exception& e) {
            TLibFunctions::PrintLogs(Tlogs{std::string("[TfrmMain.") + handler + "]", e.what()},
                                     true);
            ShowMessage(e.what(), true);
        }
        KeepFocusUsable();
    }

    void HandleKey(const TKey& AKey) {
        if (AKey.Kind == TKind::CtrlC) {
            FQuit = true;
            return;
        }
        if (FConfirmQuit) {
            FConfirmQuit = false;
            FMessage.clear();
            if (AKey.Kind == TKind::Char &&
                (AKey.Text == "s" || AKey.Text == "S" || AKey.Text == "y" || AKey.Text == "Y"))
                FQuit = true;
            return;
        }
        std::string* edit = FFocus == TControl::Port         ? &FPortText
                            : FFocus == TControl::CustomPath ? &FCustomPathText
                                                             : nullptr;
        switch (AKey.Kind) {
            case TKind::Function:
                for (const auto& button : Buttons)
                    if (button.Function == AKey.Number)
                        Click(button.Control);
                break;
            case TKind::Tab:
            case TKind::Down:
                MoveFocus(1);
                break;
            case TKind::BackTab:
            case TKind::Up:
                MoveFocus(-1);
                break;
            case TKind::Left:
            case TKind::Right:
                if (FFocus == TControl::Ambiente)
                    FAmbiente = AKey.Kind == TKind::Left ? 0 : 1;
                else
                    MoveFocus(AKey.Kind == TKind::Left ? -1 : 1);
                break;
            case TKind::Enter:
                if (ButtonOf(FFocus))
                    Click(FFocus);
                else
                    MoveFocus(1);
                break;
            case TKind::Escape:
                FMessage.clear();
                break;
            case TKind::PageUp:
                FScroll += std::max(1, FMemoRows - 1);
                break;
            case TKind::PageDown:
                FScroll = std::max(0, FScroll - std::max(1, FMemoRows - 1));
                break;
            case TKind::End:
                FScroll = 0;
                break;
            case TKind::Backspace:
                if (edit != nullptr) {
                    while (!edit->empty() &&
                           (static_cast<unsigned char>(edit->back()) & 0xC0) == 0x80)
                        edit->pop_back();
                    if (!edit->empty())
                        edit->pop_back();
                }
                break;
            case TKind::Char:
                if (edit != nullptr) {
                    const size_t limit = edit == &FPortText ? PortTextLimit : CustomPathLimit;
                    if (edit->size() + AKey.Text.size() <= limit)
                        *edit += AKey.Text;
                } else if (AKey.Text == " ") {
                    Toggle();
                }
                break;
            default:
                break;
        }
    }

    void Toggle() {
        switch (FFocus) {
            case TControl::ShowLogs:
                FShowLogs = !FShowLogs;
                break;
            case TControl::Swagger:
                FSwagger = !FSwagger;
                break;
            case TControl::UsePool:
                FUsePool = !FUsePool;
                break;
            case TControl::AutoStartGuardian:
                FAutoStartGuardian = !FAutoStartGuardian;
                break;
            case TControl::Ambiente:
                FAmbiente = 1 - FAmbiente;
                break;
            default:
                if (ButtonOf(FFocus))
                    Click(FFocus);
                break;
        }
    }

    // -----------------------------------------------------------------------------------------
    // Log and messages

    void AddMemo(const std::string& ALine) {
        for (auto& line : SplitLines(ALine.empty() ? std::string("\n") : ALine + "\n")) {
            FMemo.push_back(std::move(line));
            if (FMemo.size() > MemoLimit)
                FMemo.pop_front();
        }
    }

    void TakeLog() {
        for (const auto& line : FQueue->Take()) AddMemo(line);
        std::optional<TOutcome> outcome;
        {
            std::lock_guard lock(FServiceLock);
            outcome = std::exchange(FServiceOutcome, std::nullopt);
        }
        if (outcome)
            ShowMessage(outcome->Text, outcome->Failed);
    }

    void ShowMessage(const std::string& AText, bool AError) {
        FMessage = AText;
        FMessageIsError = AError;
    }

    // Shows what runs before a handler that holds the screen for a while.
    void Wait(const std::string& AText) {
        ShowMessage(AText, false);
        Draw();
        FMessage.clear();
    }

    // -----------------------------------------------------------------------------------------
    // Drawing

    // The edit fields: their caption, their text and how many characters they show.
    struct TEditField {
        const char* Caption;
        const std::string* Value;
        int Width;
    };
    std::optional<TEditField> EditField(TControl AControl, int AColumns) const {
        if (AControl == TControl::Port)
            return TEditField{"Port ", &FPortText, 8};
        if (AControl == TControl::CustomPath)
            return TEditField{"String de conexão ", &FCustomPathText,
                              std::clamp(AColumns - 40, 10, 70)};
        return std::nullopt;
    }

    // The end of a long text, so that what is typed stays in sight.
    static std::string TailOf(const std::string& AValue, int AWidth) {
        const int width = TStatusScreen::Width(AValue);
        return width < AWidth ? AValue : TStatusScreen::Slice(AValue, width - AWidth + 1, AWidth);
    }

    std::string ControlText(TControl AControl, int AColumns) const {
        if (const auto edit = EditField(AControl, AColumns)) {
            const std::string shown = TailOf(*edit->Value, edit->Width);
            return edit->Caption + ("[" + shown) +
                   std::string(static_cast<size_t>(edit->Width - TStatusScreen::Width(shown)),
                               ' ') +
                   "]";
        }
        auto check = [](bool AChecked, const char* ACaption) {
            return std::string(AChecked ? "[x] " : "[ ] ") + ACaption;
        };
        switch (AControl) {
            case TControl::ShowLogs:
                return check(FShowLogs, "show Logs");
            case TControl::Swagger:
                return check(FSwagger, "Enable swagger");
            case TControl::UsePool:
                return check(FUsePool, "Use Pool connections");
            case TControl::AutoStartGuardian:
                return check(FAutoStartGuardian, "Auto Start Guardian");
            case TControl::Ambiente:
                return std::string("Ambiente: ") + (FAmbiente == 0 ? "(*)" : "( )") +
                       " Producao  " + (FAmbiente == 1 ? "(*)" : "( )") + " Homologação";
            default:
                break;
        }
        const TButton* button = ButtonOf(AControl);
        const std::string label = "F" + std::to_string(button->Function) + " " + button->Caption;
        // Brackets mark what can be pressed now.
        return Enabled(AControl) ? "[" + label + "]" : " " + label + " ";
    }

    // Places the controls of a group left to right, on as many rows as the width needs.
    int Flow(int ARow, std::initializer_list<TControl> AControls) {
        const int columns = FScreen.Columns();
        int column = 1;
        bool any = false;
        for (TControl control : AControls) {
            if (!Visible(control))
                continue;
            const std::string text = ControlText(control, columns);
            const int width = TStatusScreen::Width(text);
            if (any && column + width > columns - 1) {
                ++ARow;
                column = 1;
            }
            const bool focused = control == FFocus;
            const TStyle style = focused            ? TStyle::Reverse
                                 : Enabled(control) ? TStyle::Normal
                                                    : TStyle::Dim;
            FScreen.Text(ARow, column, text, style);
            const auto edit = EditField(control, columns);
            if (focused && edit) {
                const int start = column + TStatusScreen::Width(edit->Caption) + 1;
                FCursor = std::make_pair(
                    ARow, start + TStatusScreen::Width(TailOf(*edit->Value, edit->Width)));
            }
            column += width + 2;
            any = true;
        }
        return any ? ARow + 1 : ARow;
    }

    void DrawMemo(int ATop, int ABottom) {
        const int columns = std::max(1, FScreen.Columns());
        FMemoRows = std::max(0, ABottom - ATop);
        // The rows of the most recent lines, wrapped at the screen's width, newest last.
        std::deque<std::string> rows;
        const size_t wanted = static_cast<size_t>(FMemoRows + FScroll);
        for (auto line = FMemo.rbegin(); line != FMemo.rend() && rows.size() < wanted; ++line) {
            const int width = TStatusScreen::Width(*line);
            std::vector<std::string> pieces;
            for (int from = 0; from < width || pieces.empty(); from += columns)
                pieces.push_back(TStatusScreen::Slice(*line, from, columns));
            for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece)
                rows.push_front(*piece);
        }
        FScroll = std::clamp(FScroll, 0, std::max(0, static_cast<int>(rows.size()) - FMemoRows));
        const int last = static_cast<int>(rows.size()) - FScroll;  // one past the newest shown
        const int first = std::max(0, last - FMemoRows);
        for (int i = first; i < last; ++i)
            FScreen.Text(ATop + (i - first), 0, rows[static_cast<size_t>(i)]);
    }

    void Draw() {
        TakeLog();
        KeepFocusUsable();
        FScreen.Clear();
        FCursor.reset();
        const int columns = FScreen.Columns();
        const int rows = FScreen.Rows();

        FScreen.Text(0, 1, FCaption, TStyle::Bold);
        const bool listening = Tserver::ServeIsRun();
        const std::string state =
            listening ? "Servidor escutando na porta " + std::to_string(Settings().Port)
                      : std::string("Servidor parado");
        FScreen.Text(0, std::max(1, columns - TStatusScreen::Width(state) - 1), state,
                     listening ? TStyle::Good : TStyle::Bad);

        int row = 1;
        FScreen.Rule(row++, "Server options");
        row = Flow(row, {TControl::Port, TControl::ShowLogs, TControl::Swagger, TControl::UsePool,
                         TControl::AutoStartGuardian, TControl::Ambiente});
        FScreen.Rule(row++, "Server");
        row = Flow(row, {TControl::Start, TControl::Stop, TControl::Reconfig, TControl::Install,
                         TControl::Uninstall});
        row = Flow(row, {TControl::CustomPath, TControl::Customizar});
        FScreen.Rule(row++, "Log Options");
        row = Flow(row, {TControl::Clear, TControl::Help, TControl::Quit});
        FScreen.Rule(row++, "Logs");
        DrawMemo(row, rows - 1);

        if (!FMessage.empty())
            FScreen.Text(rows - 1, 1, FMessage, FMessageIsError ? TStyle::Bad : TStyle::Bold);
        else
            FScreen.Text(rows - 1, 1,
                         "Tab/setas: campos  Espaço: marca  Enter: aciona  PgUp/PgDn/End: log  "
                         "F10 ou Ctrl+C: sair",
                         TStyle::Dim);
        FScreen.Cursor(FCursor);
        FScreen.Present();
    }

    TStatusScreen& FScreen;
    std::shared_ptr<TMemoQueue> FQueue;
    std::atomic<bool> FQuit{false};

    std::string FCaption;
    std::string FPortText;
    bool FShowLogs = false;
    bool FSwagger = false;
    bool FUsePool = true;
    bool FAutoStartGuardian = true;
    bool FMaker = false;
    int FAmbiente = 0;
    std::string FCustomPathText;

    TControl FFocus = TControl::Port;
    std::deque<std::string> FMemo;
    int FScroll = 0;  // memo rows hidden below the newest shown
    int FMemoRows = 0;
    std::optional<std::pair<int, int>> FCursor;
    std::string FMessage;
    bool FMessageIsError = false;
    bool FConfirmQuit = false;

    std::thread FServiceWorker;
    std::atomic<bool> FServiceRunning{false};
    std::mutex FServiceLock;
    std::optional<TOutcome> FServiceOutcome;
};

}  // namespace FrmMainDetail

bool TfrmMain::CanRun() {
    return TStatusScreen::TerminalUsable();
}

int TfrmMain::Run() {
    using namespace FrmMainDetail;
    try {
        auto queue = std::make_shared<TMemoQueue>();
        TStatusScreen screen;
        TMemoRegistration memo(queue);
        TForm form(screen, queue);
        return form.Run();
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"[TfrmMain.Run]", e.what()}, true);
        return 1;
    }
}
