// Writes the windows' layout for the end-to-end tests, as shell and as Python: layout_files SHELL PYTHON.
#include "Layout.hpp"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

using Values = std::vector<std::pair<std::string, int>>;

// A box as NAME_LEFT, _TOP, _WIDTH, _HEIGHT and its centre NAME_X, NAME_Y.
void AddBox(Values& values, const std::string& name, const layout::Box& box)
{
    // Appending keeps the boxes in the order of the AddBox calls. A box named "MARK" gives
    // MARK_LEFT through MARK_Y, so a name passed here must be unique, or a later assignment would
    // replace an earlier one when the output is read.
    values.insert(values.end(), {{name + "_LEFT", box.Left},
                                 {name + "_TOP", box.Top},
                                 {name + "_WIDTH", box.Width},
                                 {name + "_HEIGHT", box.Height},
                                 {name + "_X", box.CentreX()},
                                 {name + "_Y", box.CentreY()}});
}

Values Layout()
{
    using namespace layout;
    // These names become variable names in both shell and Python, so they may hold only letters,
    // digits and underscores and may not start with a digit.
    Values values = {
        {"MAIN_WIDTH", MainWidth}, {"MAIN_HEIGHT", MainHeight}, {"CELL_PITCH", CellPitch},
        {"CELL_SIZE", CellSize},   {"PAD_INSET", PadInset},     {"KEY_PITCH", KeyPitch},
        {"KEY_SIZE", KeySize},     {"ABOUT_WIDTH", AboutWidth}, {"ABOUT_HEIGHT", AboutHeight},
        {"TEXT_RIGHT", TextRight}, {"LINE_HEIGHT", LineHeight}, {"AUTHOR_TOP", AuthorTop},
        {"EMAIL_TOP", EmailTop},   {"WEB_TOP", WebTop},
    };
    AddBox(values, "MARK", Mark);
    AddBox(values, "NEW_GAME", NewGameButton);
    AddBox(values, "EXIT", ExitButton);
    AddBox(values, "SUM", SumPanel);
    AddBox(values, "RESULT", ResultPanel);
    AddBox(values, "FIRST_MOVE", FirstMoveBox);
    AddBox(values, "HELP", HelpButton);
    AddBox(values, "MEMO", Memo);
    AddBox(values, "OK", OkButton);
    return values;
}

// NAME=VALUE a line, under a comment line: the same text is shell and Python.
bool Write(const char* path, const Values& values)
{
    // Mode "w" empties a file that already exists.
    std::FILE* file = std::fopen(path, "w");
    if (!file)
        return false;
    std::fprintf(file,
                 "# The windows' layout in pixels of their client areas, from ui/Layout.hpp (written by the "
                 "build).\n");
    // No spaces around the equals sign: Python would accept them, but shell would take the name
    // for a command.
    for (const auto& [name, value] : values)
        std::fprintf(file, "%s=%d\n", name.c_str(), value);
    // Text still buffered is written out by fclose, so a failure at that point, such as a full
    // disk, counts as a failed write.
    return std::fclose(file) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: layout_files SHELL-FILE PYTHON-FILE\n");
        return 2;
    }
    const Values values = Layout();
    // The shell file is written first; if that fails, the Python file is not touched.
    if (!Write(argv[1], values) || !Write(argv[2], values)) {
        std::perror("layout_files");
        return 1;
    }
    return 0;
}
