#include "domain/payments/PaymentsRegistrations.hpp"

#include <stdexcept>



