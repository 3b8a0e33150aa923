#pragma once
#include <string>

// Folders, program files and environment values. The Windows folders of the installation map
// to Linux ones: the program-files folders are the program's folder, so "Brisden/Utilitarios/"
// lives inside it; the user's folders are under $HOME.
enum class TWF_Folders {
    WF_DeskTop,
    WF_Favorites,
    WF_Personal,
    WF_ProgramFilesDir,
    WF_CommonFilesDir,
    WF_WallPaperDir,
    WF_ConfigPath,
    WF_SystemRoot,
    WF_ProgramFilesPath,
    WF_ProgramFilesDir86
};

namespace TLibFunctions {

// The folder of a kind, ending in "/".
std::string GetPastaWindows(TWF_Folders ATypeFolder);

// The maker's utilities folder, where "path.ini" gives the local agent's address.
std::string PastaUtilitarios();

// The file version "major.minor.release.build" of a program of ours, or of the running
// executable when Apath is empty; empty for a file without our version block.
std::string GetExeVersion(const std::string& Apath);

// Deletes AName + ".old" in the program's folder when both it and AName exist there (the
// clean-up after a self-update).
void RemoveOldExe(const std::string& AName);

// The whole text of AFileName + ".ath" in the program's folder; empty when missing.
std::string LoadFileToObject(const std::string& AFileName);

// Environment values. Linux keeps no per-user or machine registry of them: both read and
// write the process's environment, and SetEnvVarValue always succeeds.
std::string GetEnvVarValue(const std::string& VarName, bool User);
bool SetEnvVarValue(const std::string& VarName, const std::string& VarValue, bool User);

}  // namespace TLibFunctions
