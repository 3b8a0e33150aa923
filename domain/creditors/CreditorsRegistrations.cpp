#include "domain/creditors/CreditorsRegistrations.hpp"
