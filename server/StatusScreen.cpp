#include "server/StatusScreen.hpp"

// The curses macros (clear, erase, move, timeout ...) would rename members of every source that
// shares this unity batch: use the functions only.
#define NCURSES_NOMACROS
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "framework/ProgramFolder.hpp"

namespace StatusScreenDetail {

// The code points of a UTF-8 text; a byte that starts no valid sequence counts as one "?".
std::wstring Decode(const std::string& AText) {
    std::wstring result;
    result.reserve(AText.size());
    for (size_t i = 0; i < AText.size();) {
        const auto lead = static_cast<unsigned char>(AText[i]);
        int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
        char32_t code = length == 1   ? lead
                        : length == 2 ? lead & 0x1F
                        : length == 3 ? lead & 0x0F
                                      : lead & 0x07;
        bool valid = length > 0 && i + length <= AText.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(AText[i + k]);
            valid = (next >> 6) == 0x2;
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid) {
            result += L'?';
            ++i;
            continue;
        }
        // Control characters would move the cursor or change the terminal's state.
        result += (code < 0x20 || code == 0x7F) ? L' ' : static_cast<wchar_t>(code);
        i += static_cast<size_t>(length);
    }
    return result;
}

std::string Encode(char32_t ACode) {
    std::string out;
    if (ACode < 0x80) {
        out += static_cast<char>(ACode);
    } else if (ACode < 0x800) {
        out += static_cast<char>(0xC0 | (ACode >> 6));
        out += static_cast<char>(0x80 | (ACode & 0x3F));
    } else if (ACode < 0x10000) {
        out += static_cast<char>(0xE0 | (ACode >> 12));
        out += static_cast<char>(0x80 | ((ACode >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ACode & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ACode >> 18));
        out += static_cast<char>(0x80 | ((ACode >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ACode >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ACode & 0x3F));
    }
    return out;
}

// Start of each character of a UTF-8 text (continuation bytes are 10xxxxxx).
bool StartsCharacter(char AByte) {
    return (static_cast<unsigned char>(AByte) & 0xC0) != 0x80;
}

attr_t Attributes(TStatusScreen::TStyle AStyle, bool AColours) {
    using TStyle = TStatusScreen::TStyle;
    switch (AStyle) {
        case TStyle::Bold:
            return A_BOLD;
        case TStyle::Reverse:
            return A_REVERSE;
        case TStyle::Dim:
            return A_DIM;
        case TStyle::Good:
            return A_BOLD | (AColours ? COLOR_PAIR(1) : 0);
        case TStyle::Bad:
            return A_BOLD | (AColours ? COLOR_PAIR(2) : 0);
        default:
            return A_NORMAL;
    }
}

int DuplicateKeptFromChildren(int AFd) {
    return fcntl(AFd, F_DUPFD_CLOEXEC, 3);
}

}  // namespace StatusScreenDetail

struct TStatusScreen::TState {
    std::string OldCharacterLocale;
    FILE* TerminalOut = nullptr;
    SCREEN* Screen = nullptr;
    int SavedOut = -1;
    int SavedErr = -1;
    bool Colours = false;
    std::optional<std::pair<int, int>> CursorPlace;
};

bool TStatusScreen::TerminalUsable() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        return false;
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0')
        return false;
    // newterm answers null for a terminal it cannot drive (initscr would end the process);
    // the trial draws nowhere.
    FILE* out = std::fopen("/dev/null", "w");
    FILE* in = std::fopen("/dev/null", "r");
    bool usable = false;
    if (out != nullptr && in != nullptr) {
        if (SCREEN* screen = newterm(term, out, in)) {
            // A terminal that cannot place the cursor (such as "dumb") cannot show a screen.
            const char* placement = tigetstr("cup");
            usable = placement != nullptr && placement != reinterpret_cast<char*>(-1);
            endwin();
            delscreen(screen);
        }
    }
    if (out != nullptr)
        std::fclose(out);
    if (in != nullptr)
        std::fclose(in);
    return usable;
}

TStatusScreen::TStatusScreen() : FState(new TState) {
    using namespace StatusScreenDetail;
    // The log's texts are UTF-8; curses needs a UTF-8 character locale to draw them. Only the
    // character class changes: numbers keep being formatted by the program's own rules.
    FState->OldCharacterLocale = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");

    const int terminal = DuplicateKeptFromChildren(STDOUT_FILENO);
    FState->TerminalOut = terminal >= 0 ? fdopen(terminal, "w") : nullptr;
    if (FState->TerminalOut != nullptr)
        FState->Screen = newterm(std::getenv("TERM"), FState->TerminalOut, stdin);
    if (FState->Screen == nullptr) {
        if (FState->TerminalOut != nullptr)
            std::fclose(FState->TerminalOut);
        else if (terminal >= 0)
            close(terminal);
        std::setlocale(LC_CTYPE, FState->OldCharacterLocale.c_str());
        delete FState;
        throw std::runtime_error("Não foi possível abrir o terminal para a tela de status.");
    }

    // From here on the process's console output goes to a file beside the logs.
    std::fflush(stdout);
    std::fflush(stderr);
    FState->SavedOut = DuplicateKeptFromChildren(STDOUT_FILENO);
    FState->SavedErr = DuplicateKeptFromChildren(STDERR_FILENO);
    std::error_code ec;
    const auto consoleFile = TProgramFolder::File("log/console.txt");
    std::filesystem::create_directories(consoleFile.parent_path(), ec);
    int console = open(consoleFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (console < 0)
        console = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (console >= 0) {
        dup2(console, STDOUT_FILENO);
        dup2(console, STDERR_FILENO);
        close(console);
    }

    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    set_escdelay(25);
    if (has_colors() && start_color() == OK) {
        use_default_colors();
        init_pair(1, COLOR_GREEN, -1);
        init_pair(2, COLOR_RED, -1);
        FState->Colours = true;
    }
    curs_set(0);
}

TStatusScreen::~TStatusScreen() {
    endwin();
    delscreen(FState->Screen);
    std::fclose(FState->TerminalOut);
    std::fflush(stdout);
    std::fflush(stderr);
    if (FState->SavedOut >= 0) {
        dup2(FState->SavedOut, STDOUT_FILENO);
        close(FState->SavedOut);
    }
    if (FState->SavedErr >= 0) {
        dup2(FState->SavedErr, STDERR_FILENO);
        close(FState->SavedErr);
    }
    std::setlocale(LC_CTYPE, FState->OldCharacterLocale.c_str());
    delete FState;
}

int TStatusScreen::Rows() const {
    return getmaxy(stdscr);
}
int TStatusScreen::Columns() const {
    return getmaxx(stdscr);
}

void TStatusScreen::Clear() {
    werase(stdscr);
    FState->CursorPlace.reset();
}

void TStatusScreen::Text(int ARow, int ACol, const std::string& AText, TStyle AStyle) {
    using namespace StatusScreenDetail;
    if (ARow < 0 || ARow >= Rows() || ACol < 0 || ACol >= Columns())
        return;
    const std::wstring text = Decode(AText);
    const attr_t attributes = Attributes(AStyle, FState->Colours);
    wattron(stdscr, attributes);
    mvwaddnwstr(stdscr, ARow, ACol, text.c_str(),
                std::min(static_cast<int>(text.size()), Columns() - ACol));
    wattroff(stdscr, attributes);
}

void TStatusScreen::Rule(int ARow, const std::string& ACaption) {
    const int columns = Columns();
    Text(ARow, 0, std::string(static_cast<size_t>(std::max(columns, 0)), '-'));
    Text(ARow, 2, " " + ACaption + " ", TStyle::Bold);
}

void TStatusScreen::Cursor(std::optional<std::pair<int, int>> APlace) {
    FState->CursorPlace = APlace;
}

void TStatusScreen::Present() {
    if (FState->CursorPlace) {
        curs_set(1);
        wmove(stdscr, FState->CursorPlace->first,
              std::min(FState->CursorPlace->second, Columns() - 1));
    } else {
        curs_set(0);
    }
    wrefresh(stdscr);
}

std::optional<TStatusScreen::TKey> TStatusScreen::ReadKey(int ATimeoutMs) {
    using TKind = TKey::TKind;
    wtimeout(stdscr, ATimeoutMs);
    wint_t code = 0;
    const int result = wget_wch(stdscr, &code);
    if (result == ERR)
        return std::nullopt;
    TKey key;
    if (result == KEY_CODE_YES) {
        if (code >= static_cast<wint_t>(KEY_F(1)) && code <= static_cast<wint_t>(KEY_F(12))) {
            key.Kind = TKind::Function;
            key.Number = static_cast<int>(code - KEY_F0);
            return key;
        }
        switch (code) {
            case KEY_RESIZE:
                return std::nullopt;
            case KEY_BTAB:
                key.Kind = TKind::BackTab;
                break;
            case KEY_UP:
                key.Kind = TKind::Up;
                break;
            case KEY_DOWN:
                key.Kind = TKind::Down;
                break;
            case KEY_LEFT:
                key.Kind = TKind::Left;
                break;
            case KEY_RIGHT:
                key.Kind = TKind::Right;
                break;
            case KEY_ENTER:
                key.Kind = TKind::Enter;
                break;
            case KEY_BACKSPACE:
                key.Kind = TKind::Backspace;
                break;
            case KEY_PPAGE:
                key.Kind = TKind::PageUp;
                break;
            case KEY_NPAGE:
                key.Kind = TKind::PageDown;
                break;
            case KEY_HOME:
                key.Kind = TKind::Home;
                break;
            case KEY_END:
                key.Kind = TKind::End;
                break;
            default:
                key.Kind = TKind::Other;
                break;
        }
        return key;
    }
    switch (code) {
        case 3:
            key.Kind = TKind::CtrlC;
            break;
        case 9:
            key.Kind = TKind::Tab;
            break;
        case 10:
        case 13:
            key.Kind = TKind::Enter;
            break;
        case 8:
        case 127:
            key.Kind = TKind::Backspace;
            break;
        case 27:
            key.Kind = TKind::Escape;
            break;
        default:
            if (code < 0x20) {
                key.Kind = TKind::Other;
            } else {
                key.Kind = TKind::Char;
                key.Text = StatusScreenDetail::Encode(static_cast<char32_t>(code));
            }
            break;
    }
    return key;
}

int TStatusScreen::Width(const std::string& AText) {
    int width = 0;
    for (char c : AText) width += StatusScreenDetail::StartsCharacter(c) ? 1 : 0;
    return width;
}

std::string TStatusScreen::Slice(const std::string& AText, int AFrom, int ACount) {
    size_t begin = AText.size();
    size_t end = AText.size();
    int index = 0;
    for (size_t i = 0; i < AText.size(); ++i) {
        if (!StatusScreenDetail::StartsCharacter(AText[i]))
            continue;
        if (index == AFrom)
            begin = i;
        if (index == AFrom + ACount) {
            end = i;
            break;
        }
        ++index;
    }
    return begin >= end ? std::string() : AText.substr(begin, end - begin);
}

// Names curses leaves behind that are too common to share with the rest of the batch.
#undef OK
#undef ERR
#undef TRUE
#undef FALSE
