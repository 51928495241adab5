// The kinds of delegate target: static function, functor (lambda), functor guarded by a UObject or a
// shared object, raw-pointer method, shared-pointer method and UObject method. Each stores its
// payload values by value and passes them after the call's own arguments.
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Delegates/DelegateInstanceInterface.h"
#include "Delegates/DelegateWeakObject.h"
#include "Templates/SharedPointer.h"
#include "UObject/NameTypes.h"

#include <memory>

#include <type_traits>
#include <utility>

// State every target shares: the payload and the binding's handle.
template <typename FuncType, typename UserPolicy, typename... VarTypes>
class TCommonDelegateInstanceState;

// Base of every target class below. Clone in those classes uses the implicit copy constructor,
// which copies Payload and Handle as they are, so a copy counts as the same binding.
template <typename RetValType, typename... ParamTypes, typename UserPolicy, typename... VarTypes>
class TCommonDelegateInstanceState<RetValType(ParamTypes...), UserPolicy, VarTypes...>
	: public IBaseDelegateInstance<RetValType(ParamTypes...), UserPolicy>
{
public:
	// Each direct construction draws a fresh handle, even for a target and payload that were bound
	// before. Payload arguments are forwarded, so temporaries are moved into the tuple and lvalues
	// are copied.
	template <typename... InVarTypes>
	explicit TCommonDelegateInstanceState(InVarTypes&&... Vars)
		: Payload(std::forward<InVarTypes>(Vars)...)
		, Handle(FDelegateHandle::GenerateNewHandle)
	{
	}

	virtual FDelegateHandle GetHandle() const override
	{
		return Handle;
	}

protected:
	// Derived classes reach this as this->Payload, because the base depends on template parameters
	// and an unqualified name would not be looked up in it.
	UE4Delegates_Private::TPayload<VarTypes...> Payload;
	FDelegateHandle Handle;
};

// ---------------------------------------------------------------------------------------------
// Static functions
// ---------------------------------------------------------------------------------------------

template <typename FuncType, typename UserPolicy, typename... VarTypes>
class TBaseStaticDelegateInstance;

// The function pointer type lists the call's parameters first and the payload types after them.
// With the signature void(int32) and an FName payload, FFuncPtr is void (*)(int32, FName), and
// Execute(5) calls the function with 5 and the stored name.
template <typename RetValType, typename... ParamTypes, typename UserPolicy, typename... VarTypes>
class TBaseStaticDelegateInstance<RetValType(ParamTypes...), UserPolicy, VarTypes...> final
	: public TCommonDelegateInstanceState<RetValType(ParamTypes...), UserPolicy, VarTypes...>
{
	using Super = TCommonDelegateInstanceState<RetValType(ParamTypes...), UserPolicy, VarTypes...>;

public:
	using FFuncPtr = RetValType (*)(ParamTypes..., VarTypes...);

	template <typename... InVarTypes>
	explicit TBaseStaticDelegateInstance(FFuncPtr InStaticFuncPtr, InVarTypes&&... Vars)
		: Super(std::forward<InVarTypes>(Vars)...)
		, StaticFuncPtr(InStaticFuncPtr)
	{
		// Checked once at binding, because Execute calls through the pointer without testing it.
		check(StaticFuncPtr != nullptr);
	}

	virtual const void* GetObjectForTimerManager() const override
	{
		return nullptr;
	}

	// A function belongs to no object, so a query by object does not match it, even when the query
	// is null.
	virtual bool HasSameObject(const void*) const override
	{
		return false;
	}

	// IsCompactable is the negation of this, so a static binding does not report itself as
	// droppable and stays until it is removed explicitly.
	virtual bool IsSafeToExecute() const override
	{
		return true;
	}

	virtual IBaseDelegateInstance<RetValType(ParamTypes...), UserPolicy>* Clone() const override
	{
		// Copy construction keeps the handle; going through the other constructor would generate a
		// new one. The caller receives a heap object and owns it.
		return new TBaseStaticDelegateInstance(*this);
	}

	virtual RetValType Execute(ParamTypes... Params) const override
	{
		// std::forward<ParamTypes> moves by-value parameters on and leaves references as
		// references. Payload values are passed as lvalues from the stored tuple, so they are
		// still there for the next call; a target that takes one by non-const reference changes it
		// for later calls too. The word template is needed because Payload has a dependent type.
		return this->Payload.template ApplyAfter<RetValType>(StaticFuncPtr, std::forward<ParamTypes>(Params)...);
	}

	virtual bool ExecuteIfSafe(ParamTypes... Params) const override
	{
		(void)Execute(std::forward<ParamTypes>(Params)...);
		// With no object to lose, the call has always happened by this point.
		return true;
	}

private:
	FFuncPtr StaticFuncPtr;
};

// ---------------------------------------------------------------------------------------------
// Functors and lambdas (optionally guarded by an object that must still live)
// ---------------------------------------------------------------------------------------------

template <typename FuncType, typename UserPolicy, typename FunctorType, typename... VarTypes>
class TBaseFunctorDelegateInstance;

// Holds its own copy of the functor. Objects the functor captures are invisible to the delegate,
// so whoever binds a lambda capturing a raw pointer must keep the pointee alive or remove the
// binding first.
template <typename RetValType, typename... ParamTypes, typename UserPolicy, typename FunctorType, typename... VarTypes>
class TBaseFunctorDelegateInstance<RetValType(ParamTypes...), UserPolicy, FunctorType, VarTypes...> final
	: public TCommonDelegateInstanceState<RetValType(ParamTypes...), UserPolicy, VarTypes...>
{
	using Super = TCommonDelegateInstanceState<RetValType(ParamTypes...), UserPolicy, VarTypes...>;

public:
	// Clone copy-constructs the functor. A lambda that captures a move-only value, such as a
	// unique pointer, is therefore rejected here with a readable message.
	static_assert(std::is_copy_constructible_v<FunctorType>, "delegates copy their functor, so it must be copyable");

	// A temporary functor is moved in and an lvalue functor is copied.
	template <typename InFunctorType, typename... InVarTypes>
	explicit TBaseFunctorDelegateInstance(InFunctorType&& InFunctor, InVarTypes&&... Vars)
		: Super(std::forward<InVarTypes>(Vars)...)
		, Functor(std::forward<InFunctorType>(InFunctor))
	{
	}

	virtual const void* GetObjectForTimerManager() const override
	{
		return nullptr;
	}

	virtual bool HasSameObject(const void*) const override
	{
		// Even a lambda that captured an object's this pointer is not found by that object's
		// address, so such a binding has to be removed by its handle.
		return false;
	}

	virtual bool IsSafeToExecute() const override
	{
		return true;
	}

	virtual IBaseDelegateInstance<RetValType(ParamTypes...), UserPolicy>* Clone() const override
	{
		// Clone is const, so *this is a const lvalue and the implicit copy constructor wins over
		// the forwarding constructor, which could otherwise take the whole instance as a functor.
		// The copy has its own captures: if a mutable lambda has counted to 3, its clone starts at
		// 3 and then counts separately.
		return new TBaseFunctorDelegateInstance(*this);
	}

	virtual RetValType Execute(ParamTypes... Params) const override
	{
		return this->Payload.template ApplyAfter<RetValType>(Functor, std::forward<ParamTypes>(Params)...);
	}

	virtual bool ExecuteIfSafe(ParamTypes... Params) const override
	{
		(void)Execute(std::forward<ParamTypes>(Params)...);
		return true;
	}

private:
	// Mutable: a mutable lambda may change its captures, as when called directly.
	mutable FunctorType Functor;
};

// A functor that runs only while a UObject lives (CreateWeakLambda).
template <typename UserClass, typename FuncType, typename UserPolicy, typename FunctorType, typename... VarTypes>
class TWeakBaseFunctorDelegateInstance;

// The object serves only as a guard. It is not passed to the functor, which must capture whatever
// it wants to use.
template <typename UserClass, typename RetValType, typename... ParamTypes, typename UserPolicy, typename FunctorType, typename... VarTypes>
class TWeakBaseFunctorDelegateInstance<UserClass, RetValType(ParamTypes...), UserPolicy, FunctorType, VarTypes...> final
	: public TCommonDelegateInstanceState<RetValType(ParamTypes...), UserPolicy, VarTypes...>
{
	using Super = TCommonDelegateInstanceState<RetValType(ParamTypes...), UserPolicy, VarTypes...>;

public:
	static_assert(std::is_copy_constructible_v<FunctorType>, "delegates copy their functor, so it must be copyable");

	template <typename InFunctorType, typename... InVarTypes>
	TWeakBaseFunctorDelegateInstance(UserClass* InContextObject, InFunctorType&& InFunctor, InVarTypes&&... Vars)
		: Super(std::forward<InVarTypes>(Vars)...)
		, ContextObject(InContextObject)
		, Functor(std::forward<InFunctorType>(InFunctor))
	{
	}

	virtual const void* GetObjectForTimerManager() const override
	{
		// Becomes null once the object is gone, so callers must be ready for null from a binding
		// that once had an object.
		return ContextObject.Get();
	}

	virtual bool HasSameObject(const void* InUserObject) const override
	{
		const void* const Object = ContextObject.Get();
		// The null test comes first so that a binding whose object has died does not match a query
		// for null.
		return Object != nullptr && Object == InUserObject;
	}

	virtual bool IsSafeToExecute() const override
	{
		return ContextObject.Get() != nullptr;
	}

	virtual IBaseDelegateInstance<RetValType(ParamTypes...), UserPolicy>* Clone() const override
	{
		return new TWeakBaseFunctorDelegateInstance(*this);
	}

	// For callers that have already established that the object lives; a dead object is treated as
	// a programming error, not skipped. ExecuteIfSafe is the form that tolerates it.
	virtual RetValType Execute(ParamTypes... Params) const override
	{
		checkf(IsSafeToExecute(), TEXT("Executing a weak-lambda delegate whose object is gone"));
		return this->Payload.template ApplyAfter<RetValType>(Functor, std::forward<ParamTypes>(Params)...);
	}

	virtual bool ExecuteIfSafe(ParamTypes... Params) const override
	{
		if (!IsSafeToExecute())
		{
			// The functor has not run, and false is how the caller learns that.
			return false;
		}
		(void)this->Payload.template ApplyAfter<RetValType>(Functor, std::forward<ParamTypes>(Params)...);
		return true;
	}

private:
	// A weak reference: the binding does not extend the object's lifetime.
	TDelegateWeakObject<UserClass> ContextObject;
	mutable FunctorType Functor;
};

// A functor that runs only while a shared object lives (CreateSPLambda); the object is kept alive
// for the duration of the call.
template <typename UserClass, ESPMode SPMode, typename FuncType, typename UserPolicy, typename FunctorType, typename... VarTypes>
class TBaseSPLambdaDelegateInstance;

// Like the UObject-guarded functor, but the guard is a shared object of the given SPMode. Both
// execute methods pin it, which gives a stronger promise than a plain liveness test: the object
// cannot be destroyed while the functor runs.
template <typename UserClass, ESPMode SPMode, typename RetValType, typename... ParamTypes, typename UserPolicy, typename FunctorType,
	typename... VarTypes>
class TBaseSPLambdaDelegateInstance<UserClass, SPMode, RetValType(ParamTypes...), UserPolicy, FunctorType, VarTypes...> final
	: public TCommonDelegateInstanceState<RetValType(ParamTypes...), UserPolicy, VarTypes...>
{
	using Super = TCommonDelegateInstanceState<RetValType(ParamTypes...), UserPolicy, VarTypes...>;

public:
	static_assert(std::is_copy_constructible_v<FunctorType>, "delegates copy their functor, so it must be copyable");

	// Takes a shared reference, so there is an object at binding time, but stores it weakly so
	// that the delegate does not keep it alive.
	template <typename InFunctorType, typename... InVarTypes>
	TBaseSPLambdaDelegateInstance(const TSharedRef<UserClass, SPMode>& InContextObject, InFunctorType&& InFunctor, InVarTypes&&... Vars)
		: Super(std::forward<InVarTypes>(Vars)...)
		, ContextObject(InContextObject)
		, Functor(std::forward<InFunctorType>(InFunctor))
	{
	}

	virtual const void* GetObjectForTimerManager() const override
	{
		// The temporary pin ends with this statement, so the returned address holds no reference.
		// Use it to identify the object, not to reach into it.
		return ContextObject.Pin().Get();
	}

	virtual bool HasSameObject(const void* InUserObject) const override
	{
		// A null query is refused before the weak pointer is asked, so it matches no binding,
		// whether or not the object still lives.
		return InUserObject != nullptr && ContextObject.HasSameObject(InUserObject);
	}

	virtual bool IsSafeToExecute() const override
	{
		// Only a snapshot: if other owners can release the object meanwhile, the answer may be out
		// of date at once. That is why the execute methods pin instead of relying on it.
		return ContextObject.IsValid();
	}

	virtual IBaseDelegateInstance<RetValType(ParamTypes...), UserPolicy>* Clone() const override
	{
		return new TBaseSPLambdaDelegateInstance(*this);
	}

	virtual RetValType Execute(ParamTypes... Params) const override
	{
		// Pinned before the check, so the object that was tested is the one held through the call.
		// The functor does not receive it; the local exists for its lifetime alone.
		const TSharedPtr<UserClass, SPMode> PinnedObject = ContextObject.Pin();
		checkf(PinnedObject.IsValid(), TEXT("Executing a shared-pointer lambda delegate whose object is gone"));
		return this->Payload.template ApplyAfter<RetValType>(Functor, std::forward<ParamTypes>(Params)...);
	}

	virtual bool ExecuteIfSafe(ParamTypes... Params) const override
	{
		// One pin serves as both the test and the guard. Asking IsSafeToExecute first and pinning
		// later would leave a gap in which the last owner could let go. If the functor drops the
		// last outside reference, the object is destroyed when this local leaves scope, after the
		// functor has returned.
		const TSharedPtr<UserClass, SPMode> PinnedObject = ContextObject.Pin();
		if (!PinnedObject.IsValid())
		{
			return false;
		}
		(void)this->Payload.template ApplyAfter<RetValType>(Functor, std::forward<ParamTypes>(Params)...);
		return true;
	}

private:
	TWeakPtr<UserClass, SPMode> ContextObject;
	mutable FunctorType Functor;
};

// ---------------------------------------------------------------------------------------------
// Methods (UserClass is unqualified; bConst selects const methods and a const object)
// ---------------------------------------------------------------------------------------------

template <bool bConst, class UserClass, typename FuncType, typename UserPolicy, typename... VarTypes>
class TBaseRawMethodDelegateInstance;

// bConst selects the method pointer type and the object's constness together, so a const object
// can only be bound to a const method. The method's parameter list is the delegate's parameters
// followed by the payload types.
template <bool bConst, class UserClass, typename RetValType, typename... ParamTypes, typename UserPolicy, typename... VarTypes>
class TBaseRawMethodDelegateInstance<bConst, UserClass, RetValType(ParamTypes...), UserPolicy, VarTypes...> final
	: public TCommonDelegateInstanceState<RetValType(ParamTypes...), UserPolicy, VarTypes...>
{
	using Super = TCommonDelegateInstanceState<RetValType(ParamTypes...), UserPolicy, VarTypes...>;

public:
	using FMethodPtr = typename TMemFunPtrType<bConst, UserClass, RetValType(ParamTypes..., VarTypes...)>::Type;
	using FObjectType = std::conditional_t<bConst, const UserClass, UserClass>;

	template <typename... InVarTypes>
	TBaseRawMethodDelegateInstance(FObjectType* InUserObject, FMethodPtr InMethodPtr, InVarTypes&&... Vars)
		: Super(std::forward<InVarTypes>(Vars)...)
		, UserObject(InUserObject)
		, MethodPtr(InMethodPtr)
	{
		// Both pointers are used without a test in Execute, so they are required here, at binding.
		check(InUserObject != nullptr && InMethodPtr != nullptr);
	}

	virtual const void* GetObjectForTimerManager() const override
	{
		return UserObject;
	}

	virtual bool HasSameObject(const void* InUserObject) const override
	{
		// Compares addresses as void pointers, with the object seen as UserClass. Under multiple
		// inheritance, a query made through another base at a different offset does not match.
		return UserObject == InUserObject;
	}

	// A raw binding cannot tell whether its object still exists.
	virtual bool IsSafeToExecute() const override
	{
		return true;
	}

	virtual IBaseDelegateInstance<RetValType(ParamTypes...), UserPolicy>* Clone() const override
	{
		return new TBaseRawMethodDelegateInstance(*this);
	}

	virtual RetValType Execute(ParamTypes... Params) const override
	{
		FObjectType* const Object = UserObject;
		const FMethodPtr Method = MethodPtr;
		// ApplyAfter calls its target as Func(...), which a member pointer does not support, so a
		// lambda binds object and method into a plain callable. The forwarding keeps payload
		// lvalues as lvalues, and the explicit return type lets a method that returns a reference
		// pass it through instead of a copy.
		return this->Payload.template ApplyAfter<RetValType>(
			[Object, Method](auto&&... Args) -> RetValType { return (Object->*Method)(std::forward<decltype(Args)>(Args)...); },
			std::forward<ParamTypes>(Params)...);
	}

	virtual bool ExecuteIfSafe(ParamTypes... Params) const override
	{
		(void)Execute(std::forward<ParamTypes>(Params)...);
		return true;
	}

private:
	// Not owned and not tracked. The object's owner must remove the binding before destroying the
	// object.
	FObjectType* UserObject;
	FMethodPtr MethodPtr;
};

// A method of a shared object. The object is held weakly between calls and strongly during one, so
// a method may release the last outside reference to its own object and still finish.
template <bool bConst, class UserClass, ESPMode SPMode, typename FuncType, typename UserPolicy, typename... VarTypes>
class TBaseSPMethodDelegateInstance;

template <bool bConst, class UserClass, ESPMode SPMode, typename RetValType, typename... ParamTypes, typename UserPolicy,
	typename... VarTypes>
class TBaseSPMethodDelegateInstance<bConst, UserClass, SPMode, RetValType(ParamTypes...), UserPolicy, VarTypes...> final
	: public TCommonDelegateInstanceState<RetValType(ParamTypes...), UserPolicy, VarTypes...>
{
	using Super = TCommonDelegateInstanceState<RetValType(ParamTypes...), UserPolicy, VarTypes...>;

public:
	using FMethodPtr = typename TMemFunPtrType<bConst, UserClass, RetValType(ParamTypes..., VarTypes...)>::Type;
	using FObjectType = std::conditional_t<bConst, const UserClass, UserClass>;

	template <typename... InVarTypes>
	TBaseSPMethodDelegateInstance(const TSharedRef<FObjectType, SPMode>& InUserObject, FMethodPtr InMethodPtr, InVarTypes&&... Vars)
		: Super(std::forward<InVarTypes>(Vars)...)
		, UserObject(InUserObject)
		, MethodPtr(InMethodPtr)
	{
		// Only the method pointer needs a check, since a shared reference cannot be null.
		check(InMethodPtr != nullptr);
	}

	virtual const void* GetObjectForTimerManager() const override
	{
		// As with the shared-pointer lambda, the pin is released before the caller sees the
		// address.
		return UserObject.Pin().Get();
	}

	virtual bool HasSameObject(const void* InUserObject) const override
	{
		return InUserObject != nullptr && UserObject.HasSameObject(InUserObject);
	}

	virtual bool IsSafeToExecute() const override
	{
		return UserObject.IsValid();
	}

	virtual IBaseDelegateInstance<RetValType(ParamTypes...), UserPolicy>* Clone() const override
	{
		// Copies the weak pointer, so cloning a delegate adds no owner to the object.
		return new TBaseSPMethodDelegateInstance(*this);
	}

	virtual RetValType Execute(ParamTypes... Params) const override
	{
		// The pinned reference keeps the object alive until the call returns.
		const TSharedPtr<FObjectType, SPMode> PinnedObject = UserObject.Pin();
		// The result of the pin is what gets checked, not an earlier IsSafeToExecute, because the
		// object may have gone in between.
		checkf(PinnedObject.IsValid(), TEXT("Executing a shared-pointer delegate whose object is gone"));
		return Call(PinnedObject.Get(), std::forward<ParamTypes>(Params)...);
	}

	virtual bool ExecuteIfSafe(ParamTypes... Params) const override
	{
		// Must stay in scope until Call returns, since Call is handed only a raw pointer.
		const TSharedPtr<FObjectType, SPMode> PinnedObject = UserObject.Pin();
		if (!PinnedObject.IsValid())
		{
			return false;
		}
		(void)Call(PinnedObject.Get(), std::forward<ParamTypes>(Params)...);
		return true;
	}

private:
	// Shared by both execute methods. It tests nothing: the caller must pass a non-null object and
	// keep it pinned for the duration.
	RetValType Call(FObjectType* Object, ParamTypes... Params) const
	{
		const FMethodPtr Method = MethodPtr;
		return this->Payload.template ApplyAfter<RetValType>(
			[Object, Method](auto&&... Args) -> RetValType { return (Object->*Method)(std::forward<decltype(Args)>(Args)...); },
			std::forward<ParamTypes>(Params)...);
	}

	TWeakPtr<FObjectType, SPMode> UserObject;
	FMethodPtr MethodPtr;
};

template <bool bConst, class UserClass, typename FuncType, typename UserPolicy, typename... VarTypes>
class TBaseUObjectMethodDelegateInstance;

// Unlike the shared-pointer form, this one holds no strong reference during the call; it looks the
// object up just before calling and then works with the plain pointer.
template <bool bConst, class UserClass, typename RetValType, typename... ParamTypes, typename UserPolicy, typename... VarTypes>
class TBaseUObjectMethodDelegateInstance<bConst, UserClass, RetValType(ParamTypes...), UserPolicy, VarTypes...> final
	: public TCommonDelegateInstanceState<RetValType(ParamTypes...), UserPolicy, VarTypes...>
{
	using Super = TCommonDelegateInstanceState<RetValType(ParamTypes...), UserPolicy, VarTypes...>;

public:
	using FMethodPtr = typename TMemFunPtrType<bConst, UserClass, RetValType(ParamTypes..., VarTypes...)>::Type;
	using FObjectType = std::conditional_t<bConst, const UserClass, UserClass>;

	// The const_cast is needed because TDelegateWeakObject is specialised for unqualified classes
	// only. Constness returns when the pointer is read back as FObjectType, so a const binding
	// still calls a const method on a const object.
	template <typename... InVarTypes>
	TBaseUObjectMethodDelegateInstance(FObjectType* InUserObject, FMethodPtr InMethodPtr, InVarTypes&&... Vars)
		: Super(std::forward<InVarTypes>(Vars)...)
		, UserObject(const_cast<UserClass*>(InUserObject))
		, MethodPtr(InMethodPtr)
	{
		check(InUserObject != nullptr && InMethodPtr != nullptr);
	}

	virtual const void* GetObjectForTimerManager() const override
	{
		return UserObject.Get();
	}

	virtual bool HasSameObject(const void* InUserObject) const override
	{
		const void* const Object = UserObject.Get();
		// Without the null test, a dead binding would compare equal to a null query.
		return Object != nullptr && Object == InUserObject;
	}

	virtual bool IsSafeToExecute() const override
	{
		return UserObject.Get() != nullptr;
	}

	virtual IBaseDelegateInstance<RetValType(ParamTypes...), UserPolicy>* Clone() const override
	{
		return new TBaseUObjectMethodDelegateInstance(*this);
	}

	virtual RetValType Execute(ParamTypes... Params) const override
	{
		// Read once into a local so that the pointer checked is the same one that is called.
		FObjectType* const Object = UserObject.Get();
		checkf(Object != nullptr, TEXT("Executing a UObject delegate whose object is gone"));
		return Call(Object, std::forward<ParamTypes>(Params)...);
	}

	virtual bool ExecuteIfSafe(ParamTypes... Params) const override
	{
		// Does its own lookup and goes straight to Call, so the object is resolved once per
		// invocation.
		FObjectType* const Object = UserObject.Get();
		if (Object == nullptr)
		{
			return false;
		}
		(void)Call(Object, std::forward<ParamTypes>(Params)...);
		return true;
	}

private:
	// Expects a live, non-null object; both execute methods establish that before coming here.
	RetValType Call(FObjectType* Object, ParamTypes... Params) const
	{
		const FMethodPtr Method = MethodPtr;
		return this->Payload.template ApplyAfter<RetValType>(
			[Object, Method](auto&&... Args) -> RetValType { return (Object->*Method)(std::forward<decltype(Args)>(Args)...); },
			std::forward<ParamTypes>(Params)...);
	}

	TDelegateWeakObject<UserClass> UserObject;
	FMethodPtr MethodPtr;
};

// A UFUNCTION of a UObject, called by name through the object system (CreateUFunction): the
// parameters (then the payload) fill the function's parameter block in order. The object is held
// weakly; UserClass::HostCallUFunction (UObject's) does the call.
template <class UserClass, typename FuncType, typename UserPolicy, typename... VarTypes>
class TBaseUFunctionDelegateInstance;

template <class UserClass, typename RetValType, typename... ParamTypes, typename UserPolicy, typename... VarTypes>
class TBaseUFunctionDelegateInstance<UserClass, RetValType(ParamTypes...), UserPolicy, VarTypes...> final
	: public TCommonDelegateInstanceState<RetValType(ParamTypes...), UserPolicy, VarTypes...>
{
	using Super = TCommonDelegateInstanceState<RetValType(ParamTypes...), UserPolicy, VarTypes...>;

public:
	// The name can be any type FName can be constructed from. It is only stored at binding; the
	// object system receives it again on each call.
	template <typename TName, typename... InVarTypes>
	TBaseUFunctionDelegateInstance(UserClass* InUserObject, const TName& InFunctionName, InVarTypes&&... Vars)
		: Super(std::forward<InVarTypes>(Vars)...)
		, UserObject(InUserObject)
		, FunctionName(InFunctionName)
	{
		check(InUserObject != nullptr);
	}

	virtual const void* GetObjectForTimerManager() const override
	{
		return UserObject.Get();
	}

	virtual bool HasSameObject(const void* InUserObject) const override
	{
		const void* const Object = UserObject.Get();
		return Object != nullptr && Object == InUserObject;
	}

	virtual bool IsSafeToExecute() const override
	{
		// Says only that the object lives. It does not tell whether the object has a function of
		// that name.
		return UserObject.Get() != nullptr;
	}

	virtual IBaseDelegateInstance<RetValType(ParamTypes...), UserPolicy>* Clone() const override
	{
		return new TBaseUFunctionDelegateInstance(*this);
	}

	virtual RetValType Execute(ParamTypes... Params) const override
	{
		UserClass* const Object = UserObject.Get();
		checkf(Object != nullptr, TEXT("Executing a UFunction delegate whose object is gone"));
		return Call(Object, std::forward<ParamTypes>(Params)...);
	}

	virtual bool ExecuteIfSafe(ParamTypes... Params) const override
	{
		UserClass* const Object = UserObject.Get();
		if (Object == nullptr)
		{
			return false;
		}
		(void)Call(Object, std::forward<ParamTypes>(Params)...);
		return true;
	}

private:
	// Turns the typed call into arrays of addresses and sizes for HostCallUFunction. The arrays
	// point at the arguments themselves, so they are valid only until this call returns.
	RetValType Call(UserClass* Object, ParamTypes... Params) const
	{
		const auto& Name = FunctionName;
		return this->Payload.template ApplyAfter<RetValType>(
			[Object, &Name](auto&&... Args) -> RetValType {
				// One extra entry keeps the array from having length zero when there are no
				// arguments. For parameters (int32, float) and a uint8 payload, this holds three
				// addresses and a null, ArgSizes is {4, 4, 1, 0}, and the count passed on is 3,
				// leaving out the extra entry. The const_cast is there because arguments may be
				// const while the block takes plain void pointers.
				void* ArgPointers[sizeof...(Args) + 1] = {const_cast<void*>(static_cast<const void*>(std::addressof(Args)))..., nullptr};
				const int32 ArgSizes[sizeof...(Args) + 1] = {int32(sizeof(std::decay_t<decltype(Args)>))..., 0};
				// Must be a compile-time branch, because a local Result cannot be declared when
				// the return type is void.
				if constexpr (std::is_void_v<RetValType>)
				{
					UserClass::HostCallUFunction(Object, Name, ArgPointers, ArgSizes, int32(sizeof...(Args)), nullptr, 0);
				}
				else
				{
					// Value-initialised so that it has a defined value before the callee fills it
					// through the pointer. The decayed return type must therefore be
					// default-constructible.
					std::decay_t<RetValType> Result{};
					UserClass::HostCallUFunction(Object, Name, ArgPointers, ArgSizes, int32(sizeof...(Args)), &Result,
						int32(sizeof(Result)));
					return Result;
				}
			},
			std::forward<ParamTypes>(Params)...);
	}

	TDelegateWeakObject<UserClass> UserObject;
	// The call's lambda captures this by reference, which holds because the lambda runs and ends
	// within Call.
	FName FunctionName;
};
