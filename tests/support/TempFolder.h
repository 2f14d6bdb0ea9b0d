#pragma once

#include "common/TempFolder.h"
