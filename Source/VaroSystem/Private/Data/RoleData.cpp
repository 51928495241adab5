#include "Data/RoleData.h"
