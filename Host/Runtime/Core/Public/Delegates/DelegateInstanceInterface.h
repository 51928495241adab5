// The typed interface of a bound delegate target, and the helpers the target classes share.
#pragma once

#include "CoreTypes.h"
#include "Delegates/IDelegateInstance.h"

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

// The member function pointer type of Class with signature FuncType, const-qualified if bConst.
// (Class may be given const-qualified: the pointer is to the unqualified class.)
template <bool bConst, typename Class, typename FuncType>
struct TMemFunPtrType;

template <typename Class, typename RetType, typename... ArgTypes>
struct TMemFunPtrType<false, Class, RetType(ArgTypes...)>
{
	using Type = RetType (std::remove_const_t<Class>::*)(ArgTypes...);
};

template <typename Class, typename RetType, typename... ArgTypes>
struct TMemFunPtrType<true, Class, RetType(ArgTypes...)>
{
	using Type = RetType (std::remove_const_t<Class>::*)(ArgTypes...) const;
};

// Reserved for the engine's per-delegate customisation; the host has only the default.
struct FDefaultDelegateUserPolicy
{
};

template <typename FuncType, typename UserPolicy = FDefaultDelegateUserPolicy>
struct IBaseDelegateInstance;

template <typename RetValType, typename... ParamTypes, typename UserPolicy>
struct IBaseDelegateInstance<RetValType(ParamTypes...), UserPolicy> : public IDelegateInstance
{
	// A copy with the same handle (copies of a delegate are the same binding).
	virtual IBaseDelegateInstance* Clone() const = 0;

	// Calls the target; the target must be safe to execute.
	virtual RetValType Execute(ParamTypes... Params) const = 0;

	// Calls the target if it is safe to execute (its result, if any, is dropped).
	virtual bool ExecuteIfSafe(ParamTypes... Params) const = 0;
};

namespace UE4Delegates_Private
{
	// Payload values bound with a target, stored by value and passed after the call's own arguments.
	template <typename... VarTypes>
	struct TPayload
	{
		template <typename... ArgTypes>
		explicit TPayload(ArgTypes&&... Args)
			: Values(std::forward<ArgTypes>(Args)...)
		{
		}

		// Calls Func(Args..., Payload...).
		template <typename RetValType, typename FuncType, typename... ArgTypes>
		RetValType ApplyAfter(FuncType&& Func, ArgTypes&&... Args) const
		{
			return ApplyAfterImpl<RetValType>(std::forward<FuncType>(Func), std::index_sequence_for<VarTypes...>(),
				std::forward<ArgTypes>(Args)...);
		}

	private:
		template <typename RetValType, typename FuncType, std::size_t... Indices, typename... ArgTypes>
		RetValType ApplyAfterImpl(FuncType&& Func, std::index_sequence<Indices...>, ArgTypes&&... Args) const
		{
			return Func(std::forward<ArgTypes>(Args)..., std::get<Indices>(Values)...);
		}

		// Mutable: a target may take a payload by non-const reference, as a call would.
		mutable std::tuple<std::decay_t<VarTypes>...> Values;
	};
}
