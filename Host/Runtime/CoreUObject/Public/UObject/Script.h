// Function flags and the native function (exec thunk) signature.
#pragma once

#include "CoreMinimal.h"
#include "Host/ObjectFlagValues.h"

class UObject;
struct FFrame;

enum EFunctionFlags : uint32
{
	FUNC_None = 0x00000000,
#define HOST_FUNCTION_FLAG(Name, Value) FUNC_##Name = Value,
	HOST_FUNCTION_FLAGS(HOST_FUNCTION_FLAG)
#undef HOST_FUNCTION_FLAG
	FUNC_AllFlags = 0xFFFFFFFF,
};
constexpr inline EFunctionFlags operator|(EFunctionFlags A, EFunctionFlags B) { return EFunctionFlags(uint32(A) | uint32(B)); }
constexpr inline EFunctionFlags operator&(EFunctionFlags A, EFunctionFlags B) { return EFunctionFlags(uint32(A) & uint32(B)); }
constexpr inline EFunctionFlags operator~(EFunctionFlags A) { return EFunctionFlags(~uint32(A)); }
constexpr inline EFunctionFlags& operator|=(EFunctionFlags& A, EFunctionFlags B) { return A = A | B; }
constexpr inline EFunctionFlags& operator&=(EFunctionFlags& A, EFunctionFlags B) { return A = A & B; }

// A native function receives its parameters in Stack.Locals, laid out as the function's parameter
// struct (null for a parameterless function); a return value is written to Parms.ReturnValue.
#define RESULT_DECL void* const Z_Param__Result
typedef void (*FNativeFuncPtr)(UObject* Context, FFrame& Stack, RESULT_DECL);

#define DECLARE_FUNCTION(func) static void func(UObject* Context, FFrame& Stack, RESULT_DECL)
#define DEFINE_FUNCTION(func) void func(UObject* Context, FFrame& Stack, RESULT_DECL)
