// Type-erased callables:
//  - TFunction<R(P...)>: owns a copy of any callable (lambda, functor, function or member pointer);
//    copyable;
//  - TUniqueFunction<R(P...)>: the same for move-only callables; movable only;
//  - TFunctionRef<R(P...)>: refers to a callable without owning it (for parameters: the callable
//    must outlive the reference).
// Calling an empty TFunction or TUniqueFunction fails a check. operator() is const and may call a
// mutable lambda, as the engine's does.
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"

#include <functional>
#include <type_traits>
#include <utility>

// Hides the concrete type of a callable behind a fixed signature, so code can store or pass one
// without being a template itself. The two owning wrappers keep a heap-allocated holder and call
// through its virtual Call; an empty wrapper is simply a null holder pointer. The reference type
// instead pairs the callable's address with a static function that knows its real type, so it
// allocates nothing. All of these paths end in InvokeAs, which makes the actual call. Assignment
// builds a temporary and swaps holders, leaving the temporary's destructor to free the old
// callable.
template <typename FuncType>
class TFunction;
template <typename FuncType>
class TUniqueFunction;
template <typename FuncType>
class TFunctionRef;

namespace UE4Function_Private
{
	// Keeps wrappers out of the converting constructors. Without it, copying a non-const TFunction
	// would prefer the FunctorType&& template over the copy constructor and wrap the wrapper.
	template <typename T>
	struct TIsTFunctionLike : std::false_type
	{
	};
	template <typename F>
	struct TIsTFunctionLike<TFunction<F>> : std::true_type
	{
	};
	template <typename F>
	struct TIsTFunctionLike<TUniqueFunction<F>> : std::true_type
	{
	};
	template <typename F>
	struct TIsTFunctionLike<TFunctionRef<F>> : std::true_type
	{
	};

	// Goes through std::invoke so that member pointers work too, with the object as the first
	// argument.
	template <typename Ret, typename CallableType, typename... ArgTypes>
	Ret InvokeAs(CallableType& Callable, ArgTypes&&... Args)
	{
		// A void signature accepts a callable that returns something, such as an int, and discards
		// the result; returning that value from a void function would not compile.
		if constexpr (std::is_void_v<Ret>)
		{
			std::invoke(Callable, std::forward<ArgTypes>(Args)...);
		}
		else
		{
			return std::invoke(Callable, std::forward<ArgTypes>(Args)...);
		}
	}

	// What a callable must be for a function object of signature Ret(Params...).
	template <typename FunctorType, typename Ret, typename... Params>
	inline constexpr bool TIsCompatibleCallable = !TIsTFunctionLike<std::decay_t<FunctorType>>::value &&
		std::is_invocable_r_v<Ret, std::decay_t<FunctorType>&, Params...>;

	// A null function or member pointer gives an empty function object.
	template <typename FunctorType>
	bool IsNullCallable(const FunctorType& Functor)
	{
		// Only pointer types are compared, since a general functor need not be comparable with
		// nullptr.
		if constexpr (std::is_pointer_v<FunctorType> || std::is_member_pointer_v<FunctorType>)
		{
			return Functor == nullptr;
		}
		else
		{
			return false;
		}
	}

	template <bool bUnique, typename Ret, typename... Params>
	struct IFunctionHolder;

	template <typename Ret, typename... Params>
	struct IFunctionHolder<true, Ret, Params...>
	{
		virtual ~IFunctionHolder() = default;
		virtual Ret Call(Params... Args) = 0;
	};

	// Adds Clone on top of the move-only interface, so copying is demanded of a callable only when
	// TFunction holds it.
	template <typename Ret, typename... Params>
	struct IFunctionHolder<false, Ret, Params...> : IFunctionHolder<true, Ret, Params...>
	{
		virtual IFunctionHolder* Clone() const = 0;
	};

	template <typename FunctorType, typename Ret, typename... Params>
	struct TCopyableFunctionHolder final : IFunctionHolder<false, Ret, Params...>
	{
		template <typename ArgType>
		explicit TCopyableFunctionHolder(ArgType&& InFunctor)
			: Functor(std::forward<ArgType>(InFunctor))
		{
		}

		// Not const, so a mutable lambda can change its captured state between calls.
		virtual Ret Call(Params... Args) override
		{
			return InvokeAs<Ret>(Functor, std::forward<Params>(Args)...);
		}

		virtual IFunctionHolder<false, Ret, Params...>* Clone() const override
		{
			// Copies the callable with its current state: a counter lambda that has reached 3 is
			// cloned at 3, and the two then count separately.
			return new TCopyableFunctionHolder(Functor);
		}

		FunctorType Functor;
	};

	// Has no Clone, so a lambda that captured a move-only value can be stored here.
	template <typename FunctorType, typename Ret, typename... Params>
	struct TUniqueFunctionHolder final : IFunctionHolder<true, Ret, Params...>
	{
		template <typename ArgType>
		explicit TUniqueFunctionHolder(ArgType&& InFunctor)
			: Functor(std::forward<ArgType>(InFunctor))
		{
		}

		virtual Ret Call(Params... Args) override
		{
			return InvokeAs<Ret>(Functor, std::forward<Params>(Args)...);
		}

		FunctorType Functor;
	};
}

template <typename Ret, typename... Params>
class TFunction<Ret(Params...)>
{
	using IHolder = UE4Function_Private::IFunctionHolder<false, Ret, Params...>;

public:
	TFunction(TYPE_OF_NULLPTR = nullptr)
		: Holder(nullptr)
	{
	}

	template <typename FunctorType,
		typename = std::enable_if_t<UE4Function_Private::TIsCompatibleCallable<FunctorType, Ret, Params...>>>
	TFunction(FunctorType&& InFunctor)
		: Holder(nullptr)
	{
		using FDecayed = std::decay_t<FunctorType>;
		// Asserted in the body rather than in the constraint, so a move-only callable gets this
		// message instead of a failed overload match.
		static_assert(std::is_copy_constructible_v<FDecayed>, "TFunction needs a copyable callable; use TUniqueFunction");
		// Leaving Holder null here makes operator bool report false and lets the check in
		// operator() catch a call.
		if (!UE4Function_Private::IsNullCallable(InFunctor))
		{
			Holder = new UE4Function_Private::TCopyableFunctionHolder<FDecayed, Ret, Params...>(std::forward<FunctorType>(InFunctor));
		}
	}

	TFunction(const TFunction& Other)
		: Holder(Other.Holder ? Other.Holder->Clone() : nullptr)
	{
	}

	TFunction(TFunction&& Other)
		: Holder(Other.Holder)
	{
		// Ownership has moved; otherwise both destructors would delete the same holder.
		Other.Holder = nullptr;
	}

	~TFunction()
	{
		delete Holder;
	}

	TFunction& operator=(const TFunction& Other)
	{
		if (this != &Other)
		{
			// Cloning comes first, so if the callable's copy throws, this object still has its old
			// one.
			TFunction Copy(Other);
			std::swap(Holder, Copy.Holder);
		}
		return *this;
	}

	TFunction& operator=(TFunction&& Other)
	{
		if (this != &Other)
		{
			TFunction Moved(std::move(Other));
			std::swap(Holder, Moved.Holder);
		}
		return *this;
	}

	TFunction& operator=(TYPE_OF_NULLPTR)
	{
		TFunction Empty;
		// The old callable is destroyed on return, when this function already reads as empty.
		std::swap(Holder, Empty.Holder);
		return *this;
	}

	explicit operator bool() const
	{
		return Holder != nullptr;
	}

	// Constness covers only the Holder pointer, not the callable behind it. By-value arguments are
	// moved onward, and reference arguments stay references.
	Ret operator()(Params... Args) const
	{
		checkf(Holder != nullptr, TEXT("Attempting to call an unbound TFunction!"));
		return Holder->Call(std::forward<Params>(Args)...);
	}

private:
	IHolder* Holder;
};

template <typename Ret, typename... Params>
class TUniqueFunction<Ret(Params...)>
{
	using IHolder = UE4Function_Private::IFunctionHolder<true, Ret, Params...>;

public:
	TUniqueFunction(TYPE_OF_NULLPTR = nullptr)
		: Holder(nullptr)
	{
	}

	template <typename FunctorType,
		typename = std::enable_if_t<UE4Function_Private::TIsCompatibleCallable<FunctorType, Ret, Params...>>>
	TUniqueFunction(FunctorType&& InFunctor)
		: Holder(nullptr)
	{
		if (!UE4Function_Private::IsNullCallable(InFunctor))
		{
			Holder = new UE4Function_Private::TUniqueFunctionHolder<std::decay_t<FunctorType>, Ret, Params...>(
				std::forward<FunctorType>(InFunctor));
		}
	}

	// A copyable function may become a unique one.
	TUniqueFunction(TFunction<Ret(Params...)>&& Other)
		: Holder(nullptr)
	{
		// Wrapping an empty TFunction would allocate a holder, and the result would wrongly test
		// as bound.
		if (Other)
		{
			// The whole TFunction becomes the stored callable, so each call passes through two
			// holders. Other is left empty.
			Holder = new UE4Function_Private::TUniqueFunctionHolder<TFunction<Ret(Params...)>, Ret, Params...>(std::move(Other));
		}
	}

	TUniqueFunction(const TUniqueFunction&) = delete;
	TUniqueFunction& operator=(const TUniqueFunction&) = delete;

	TUniqueFunction(TUniqueFunction&& Other)
		: Holder(Other.Holder)
	{
		Other.Holder = nullptr;
	}

	~TUniqueFunction()
	{
		delete Holder;
	}

	TUniqueFunction& operator=(TUniqueFunction&& Other)
	{
		if (this != &Other)
		{
			// Other is empty afterwards, and the previous callable dies with Moved at the end of
			// this block.
			TUniqueFunction Moved(std::move(Other));
			std::swap(Holder, Moved.Holder);
		}
		return *this;
	}

	TUniqueFunction& operator=(TYPE_OF_NULLPTR)
	{
		TUniqueFunction Empty;
		std::swap(Holder, Empty.Holder);
		return *this;
	}

	explicit operator bool() const
	{
		return Holder != nullptr;
	}

	Ret operator()(Params... Args) const
	{
		checkf(Holder != nullptr, TEXT("Attempting to call an unbound TUniqueFunction!"));
		return Holder->Call(std::forward<Params>(Args)...);
	}

private:
	IHolder* Holder;
};

// Has no empty state and no operator bool. A lambda written directly in a call's argument list
// lives until that full expression ends, which is long enough for a parameter.
template <typename Ret, typename... Params>
class TFunctionRef<Ret(Params...)>
{
public:
	// Function names decay to pointers first: TFunctionRef<void()>(&MyFunction).
	template <typename FunctorType,
		typename = std::enable_if_t<UE4Function_Private::TIsCompatibleCallable<FunctorType, Ret, Params...> &&
			!std::is_function_v<std::remove_reference_t<FunctorType>>>>
	TFunctionRef(FunctorType&& InFunctor)
		: Callable(const_cast<void*>(static_cast<const void*>(std::addressof(InFunctor))))
		, Invoker(&Invoke<std::remove_reference_t<FunctorType>>)
	{
	}

	// A copy points at the same callable, not at the other reference, so it may outlive the
	// reference it came from.
	TFunctionRef(const TFunctionRef&) = default;
	TFunctionRef& operator=(const TFunctionRef&) = delete;

	Ret operator()(Params... Args) const
	{
		return Invoker(Callable, std::forward<Params>(Args)...);
	}

private:
	// FunctorType is the type the constructor saw, including const, so the cast restores exactly
	// what was erased.
	template <typename FunctorType>
	static Ret Invoke(void* InCallable, Params... Args)
	{
		return UE4Function_Private::InvokeAs<Ret>(*static_cast<FunctorType*>(InCallable), std::forward<Params>(Args)...);
	}

	// For a function pointer this is the address of the pointer object, not of the function, so
	// that pointer object must stay alive too.
	void* Callable;
	Ret (*Invoker)(void*, Params...);
};

// An empty TFunction or TUniqueFunction compares equal to nullptr.
template <typename FuncType>
FORCEINLINE bool operator==(TYPE_OF_NULLPTR, const TFunction<FuncType>& Func)
{
	return !Func;
}
template <typename FuncType>
FORCEINLINE bool operator==(const TFunction<FuncType>& Func, TYPE_OF_NULLPTR)
{
	return !Func;
}
template <typename FuncType>
FORCEINLINE bool operator!=(TYPE_OF_NULLPTR, const TFunction<FuncType>& Func)
{
	// The cast is required because operator bool is explicit and a return statement does not
	// convert implicitly.
	return (bool)Func;
}
template <typename FuncType>
FORCEINLINE bool operator!=(const TFunction<FuncType>& Func, TYPE_OF_NULLPTR)
{
	return (bool)Func;
}
template <typename FuncType>
FORCEINLINE bool operator==(TYPE_OF_NULLPTR, const TUniqueFunction<FuncType>& Func)
{
	// Tests only whether a holder exists; the callable is not run.
	return !Func;
}
template <typename FuncType>
FORCEINLINE bool operator==(const TUniqueFunction<FuncType>& Func, TYPE_OF_NULLPTR)
{
	return !Func;
}
template <typename FuncType>
FORCEINLINE bool operator!=(TYPE_OF_NULLPTR, const TUniqueFunction<FuncType>& Func)
{
	return (bool)Func;
}
template <typename FuncType>
FORCEINLINE bool operator!=(const TUniqueFunction<FuncType>& Func, TYPE_OF_NULLPTR)
{
	return (bool)Func;
}
