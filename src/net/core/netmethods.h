// The generic methods of every network object and of the registry router (methods 0 to 17).
// 0x100 to 0xFFF are an object's own methods; 0x1000 + i addresses parameter i.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"

enum eGenericMethod : UWORD {
    M_INVALID_MESSAGE = 0,
    M_REG_TICK = 1,
    M_REPLY_OK = 2,
    M_REPLY_FAIL = 3,
    M_REG_FIND_OBJECT = 4,
    M_TEST_PRINT_REGISTRY = 5,
    M_OBJECT_ADD_TO_INFORM_LIST = 6,
    M_OBJECT_REMOVE_FROM_INFORM_LIST = 7,
    M_OBJECT_ADD_TO_DELETE_LIST = 8,
    M_OBJECT_DELETED = 9,
    M_ALL_SET_CURRENT_STORE = 10,
    M_ALL_GET_CURRENT_STORE = 11,
    M_ALL_COPY_DEFAULT_TO_CURRENT_STORE = 12,
    M_OBJECT_REMOVE_FROM_DELETE_LIST = 13,
    M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED = 14,
    M_ALL_UPDATE_CURRENT_STORE = 15,
    M_REG_TOCK = 16,
    M_TEST_PRINT_MESS_POOLS = 17,
};

inline constexpr UWORD kNumberOfGenericMethods = 18;
inline constexpr UWORD NON_PARAMETER_BASE = 0x100;
inline constexpr UWORD kMaxNumberOfParameters = 0xF000;

// The name of a generic method ("M_REG_TICK" ...), or nullptr above 17.
const char* GenericMethodName(UWORD method);
