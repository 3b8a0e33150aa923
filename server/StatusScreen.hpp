#pragma once
#include <optional>
#include <string>

// One terminal session of the desktop program's status screen (curses). While it lives the
// terminal is in raw mode on its alternate screen, and the process's own standard output and
// error (which job children inherit too) go to "log/console.txt", so that no stray write tears
// the screen. Its end restores the terminal, both outputs and the character locale.
class TStatusScreen {
public:
    enum class TStyle { Normal, Bold, Reverse, Dim, Good, Bad };

    struct TKey {
        enum class TKind {
            Char,
            Function,
            Tab,
            BackTab,
            Up,
            Down,
            Left,
            Right,
            Enter,
            Backspace,
            PageUp,
            PageDown,
            Home,
            End,
            Escape,
            CtrlC,
            Other
        };
        TKind Kind = TKind::Other;
        std::string Text;  // Char: the character, UTF-8
        int Number = 0;    // Function: 1 for F1 ...
    };

    // Whether stdin and stdout are terminals and TERM names one that curses can drive.
    static bool TerminalUsable();

    // Throws std::runtime_error when the terminal cannot be opened.
    TStatusScreen();
    ~TStatusScreen();
    TStatusScreen(const TStatusScreen&) = delete;
    TStatusScreen& operator=(const TStatusScreen&) = delete;

    int Rows() const;
    int Columns() const;

    // Starts a new picture.
    void Clear();
    // Writes a UTF-8 text at a row and column, cut at the right edge.
    void Text(int ARow, int ACol, const std::string& AText, TStyle AStyle = TStyle::Normal);
    // A horizontal rule across the row with a caption at its start.
    void Rule(int ARow, const std::string& ACaption);
    // Where the cursor shows after Present; none hides it.
    void Cursor(std::optional<std::pair<int, int>> APlace);
    // Sends the picture to the terminal.
    void Present();

    // Waits up to ATimeoutMs for a key; none when the time passed (or the window was resized).
    std::optional<TKey> ReadKey(int ATimeoutMs);

    // The number of characters of a UTF-8 text, and a piece of it counted in characters.
    static int Width(const std::string& AText);
    static std::string Slice(const std::string& AText, int AFrom, int ACount);

private:
    struct TState;
    TState* FState;
};
