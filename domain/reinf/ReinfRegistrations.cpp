#include "domain/reinf/ReinfRegistrations.hpp"

void Treinf_r2010Controller::Registry() {}
void TreinfR1070Controller::Registry() {}
