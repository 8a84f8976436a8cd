#pragma once

#include "window/Form.h"
