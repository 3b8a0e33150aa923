#include "domain/reinf/ReinfRegistrations.hpp"

void Treinf_r2010Controller::Registry() {}
void TreinfR1070Controller::Registry() {}
void TReinfR4020Controller::Registry() {}
void TReinfR4010Controller::Registry() {}
void TReinfR4000Controller::Registry() {}
