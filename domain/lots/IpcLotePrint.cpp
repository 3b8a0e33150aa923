#include "domain/lots/IpcLotePrint.hpp"

void TIpcLotePrint::RegisterReportOperations() {}
