#include "server/FrmMain.hpp"

bool TfrmMain::CanRun() { return false; }
int TfrmMain::Run() { return 0; }
