// TDelegate (one target) and TMulticastDelegate (a list of targets). Included by Delegates/Delegate.h.
//
// The Create* factories and Bind* members take payload values after the target; they are stored by
// value and passed after the call's own arguments. The payload types are deduced from the values
// passed, so a method's payload parameters must be declared by value to match (a parameter declared
// `const TSharedRef<X>&` does not match a TSharedRef<X> value; MakeAttributeSP deduces them from the
// method instead).
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Delegates/DelegateInstancesImpl.h"
#include "Templates/SharedPointer.h"
#include "Templates/UnrealTypeTraits.h"

#include <type_traits>
#include <utility>
#include <vector>

template <typename DelegateSignature, typename UserPolicy = FDefaultDelegateUserPolicy>
class TDelegate;

template <typename DelegateSignature, typename UserPolicy = FDefaultDelegateUserPolicy>
class TMulticastDelegate;

template <typename InRetValType, typename... ParamTypes, typename UserPolicy>
class TDelegate<InRetValType(ParamTypes...), UserPolicy>
{
	using IDelegateInstanceType = IBaseDelegateInstance<InRetValType(ParamTypes...), UserPolicy>;

public:
	using RetValType = InRetValType;
	using TFuncType = InRetValType(ParamTypes...);

	// The target type of CreateStatic without payload; FStaticDelegate::FFuncPtr is its function pointer.
	using FStaticDelegate = TBaseStaticDelegateInstance<TFuncType, UserPolicy>;

	template <typename... VarTypes>
	using TFuncPtr = typename TBaseStaticDelegateInstance<TFuncType, UserPolicy, VarTypes...>::FFuncPtr;
	template <typename UserClass, typename... VarTypes>
	using TMethodPtr = typename TMemFunPtrType<false, UserClass, RetValType(ParamTypes..., VarTypes...)>::Type;
	template <typename UserClass, typename... VarTypes>
	using TConstMethodPtr = typename TMemFunPtrType<true, UserClass, RetValType(ParamTypes..., VarTypes...)>::Type;

	TDelegate(TYPE_OF_NULLPTR = nullptr)
		: Instance(nullptr)
	{
	}

	TDelegate(const TDelegate& Other)
		: Instance(Other.Instance ? Other.Instance->Clone() : nullptr)
	{
	}

	TDelegate(TDelegate&& Other)
		: Instance(Other.Instance)
	{
		Other.Instance = nullptr;
	}

	~TDelegate()
	{
		delete Instance;
	}

	TDelegate& operator=(const TDelegate& Other)
	{
		if (this != &Other)
		{
			TDelegate Copy(Other);
			std::swap(Instance, Copy.Instance);
		}
		return *this;
	}

	TDelegate& operator=(TDelegate&& Other)
	{
		if (this != &Other)
		{
			TDelegate Moved(std::move(Other));
			std::swap(Instance, Moved.Instance);
		}
		return *this;
	}

	// -- Factories --------------------------------------------------------------------------------

	// A free or static function.
	template <typename... VarTypes>
	UE_NODISCARD static TDelegate CreateStatic(typename TIdentity<TFuncPtr<VarTypes...>>::Type InFunc, VarTypes... Vars)
	{
		return TDelegate(new TBaseStaticDelegateInstance<TFuncType, UserPolicy, VarTypes...>(InFunc, std::move(Vars)...));
	}

	// A lambda or functor (copied into the delegate).
	template <typename FunctorType, typename... VarTypes>
	UE_NODISCARD static TDelegate CreateLambda(FunctorType&& InFunctor, VarTypes... Vars)
	{
		using FFunctor = std::remove_const_t<std::remove_reference_t<FunctorType>>;
		return TDelegate(new TBaseFunctorDelegateInstance<TFuncType, UserPolicy, FFunctor, VarTypes...>(
			std::forward<FunctorType>(InFunctor), std::move(Vars)...));
	}

	// A lambda that runs only while a UObject lives (see Delegates/DelegateWeakObject.h).
	template <typename UserClass, typename FunctorType, typename... VarTypes>
	UE_NODISCARD static TDelegate CreateWeakLambda(UserClass* InUserObject, FunctorType&& InFunctor, VarTypes... Vars)
	{
		using FFunctor = std::remove_const_t<std::remove_reference_t<FunctorType>>;
		using FUserClass = std::remove_const_t<UserClass>;
		return TDelegate(new TWeakBaseFunctorDelegateInstance<FUserClass, TFuncType, UserPolicy, FFunctor, VarTypes...>(
			const_cast<FUserClass*>(InUserObject), std::forward<FunctorType>(InFunctor), std::move(Vars)...));
	}

	// A lambda that runs only while a shared object lives.
	template <typename UserClass, ESPMode Mode, typename FunctorType, typename... VarTypes>
	UE_NODISCARD static TDelegate CreateSPLambda(const TSharedRef<UserClass, Mode>& InUserObjectRef, FunctorType&& InFunctor, VarTypes... Vars)
	{
		using FFunctor = std::remove_const_t<std::remove_reference_t<FunctorType>>;
		return TDelegate(new TBaseSPLambdaDelegateInstance<UserClass, Mode, TFuncType, UserPolicy, FFunctor, VarTypes...>(
			InUserObjectRef, std::forward<FunctorType>(InFunctor), std::move(Vars)...));
	}

	// A method called through a raw pointer; nothing checks that the object still exists.
	template <typename UserClass, typename... VarTypes>
	UE_NODISCARD static TDelegate CreateRaw(UserClass* InUserObject, TMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		static_assert(!std::is_const_v<UserClass>, "Attempting to bind a delegate with a const object pointer and non-const member function.");
		return TDelegate(new TBaseRawMethodDelegateInstance<false, UserClass, TFuncType, UserPolicy, VarTypes...>(
			InUserObject, InFunc, std::move(Vars)...));
	}

	template <typename UserClass, typename... VarTypes>
	UE_NODISCARD static TDelegate CreateRaw(UserClass* InUserObject, TConstMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		return TDelegate(new TBaseRawMethodDelegateInstance<true, std::remove_const_t<UserClass>, TFuncType, UserPolicy, VarTypes...>(
			InUserObject, InFunc, std::move(Vars)...));
	}

	// A method of a shared object, held weakly: the delegate is unbound once the object dies.
	template <typename UserClass, ESPMode Mode, typename... VarTypes>
	UE_NODISCARD static TDelegate CreateSP(
		const TSharedRef<UserClass, Mode>& InUserObjectRef, TMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		static_assert(!std::is_const_v<UserClass>, "Attempting to bind a delegate with a const object pointer and non-const member function.");
		return TDelegate(new TBaseSPMethodDelegateInstance<false, UserClass, Mode, TFuncType, UserPolicy, VarTypes...>(
			InUserObjectRef, InFunc, std::move(Vars)...));
	}

	template <typename UserClass, ESPMode Mode, typename... VarTypes>
	UE_NODISCARD static TDelegate CreateSP(
		const TSharedRef<UserClass, Mode>& InUserObjectRef, TConstMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		return TDelegate(new TBaseSPMethodDelegateInstance<true, std::remove_const_t<UserClass>, Mode, TFuncType, UserPolicy, VarTypes...>(
			InUserObjectRef, InFunc, std::move(Vars)...));
	}

	// The same through a pointer to an object that derives from TSharedFromThis (calls AsShared()).
	template <typename UserClass, typename... VarTypes>
	UE_NODISCARD static TDelegate CreateSP(UserClass* InUserObject, TMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		static_assert(!std::is_const_v<UserClass>, "Attempting to bind a delegate with a const object pointer and non-const member function.");
		const auto SharedUserObject = StaticCastSharedRef<UserClass>(InUserObject->AsShared());
		constexpr ESPMode Mode = SharedPointerInternals::TSharedRefMode<std::remove_const_t<decltype(SharedUserObject)>>::Value;
		return CreateSP<UserClass, Mode, VarTypes...>(SharedUserObject, InFunc, std::move(Vars)...);
	}

	template <typename UserClass, typename... VarTypes>
	UE_NODISCARD static TDelegate CreateSP(UserClass* InUserObject, TConstMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		const auto SharedUserObject = StaticCastSharedRef<UserClass>(InUserObject->AsShared());
		constexpr ESPMode Mode = SharedPointerInternals::TSharedRefMode<std::remove_const_t<decltype(SharedUserObject)>>::Value;
		return CreateSP<UserClass, Mode, VarTypes...>(SharedUserObject, InFunc, std::move(Vars)...);
	}

	// Thread-safe-mode forms (the shared reference carries its mode, so these are CreateSP).
	template <typename UserClass, typename... VarTypes>
	UE_NODISCARD static TDelegate CreateThreadSafeSP(
		const TSharedRef<UserClass, ESPMode::ThreadSafe>& InUserObjectRef, TMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		return CreateSP<UserClass, ESPMode::ThreadSafe, VarTypes...>(InUserObjectRef, InFunc, std::move(Vars)...);
	}

	template <typename UserClass, typename... VarTypes>
	UE_NODISCARD static TDelegate CreateThreadSafeSP(
		const TSharedRef<UserClass, ESPMode::ThreadSafe>& InUserObjectRef, TConstMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		return CreateSP<UserClass, ESPMode::ThreadSafe, VarTypes...>(InUserObjectRef, InFunc, std::move(Vars)...);
	}

	template <typename UserClass, typename... VarTypes>
	UE_NODISCARD static TDelegate CreateThreadSafeSP(UserClass* InUserObject, TMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		return CreateSP<UserClass, VarTypes...>(InUserObject, InFunc, std::move(Vars)...);
	}

	template <typename UserClass, typename... VarTypes>
	UE_NODISCARD static TDelegate CreateThreadSafeSP(UserClass* InUserObject, TConstMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		return CreateSP<UserClass, VarTypes...>(InUserObject, InFunc, std::move(Vars)...);
	}

	// A method of a UObject, held weakly (see Delegates/DelegateWeakObject.h).
	template <typename UserClass, typename... VarTypes>
	UE_NODISCARD static TDelegate CreateUObject(UserClass* InUserObject, TMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		static_assert(!std::is_const_v<UserClass>, "Attempting to bind a delegate with a const object pointer and non-const member function.");
		return TDelegate(new TBaseUObjectMethodDelegateInstance<false, UserClass, TFuncType, UserPolicy, VarTypes...>(
			InUserObject, InFunc, std::move(Vars)...));
	}

	template <typename UserClass, typename... VarTypes>
	UE_NODISCARD static TDelegate CreateUObject(UserClass* InUserObject, TConstMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		return TDelegate(new TBaseUObjectMethodDelegateInstance<true, std::remove_const_t<UserClass>, TFuncType, UserPolicy, VarTypes...>(
			InUserObject, InFunc, std::move(Vars)...));
	}

	// A UFUNCTION of a UObject by name, held weakly; called through the object system with the
	// parameters, then the payload, as the function's parameters.
	template <typename UserClass, typename... VarTypes>
	UE_NODISCARD static TDelegate CreateUFunction(UserClass* InUserObject, const FName& InFunctionName, VarTypes... Vars)
	{
		return TDelegate(new TBaseUFunctionDelegateInstance<UserClass, TFuncType, UserPolicy, VarTypes...>(
			InUserObject, InFunctionName, std::move(Vars)...));
	}

	// -- Binding ----------------------------------------------------------------------------------

	template <typename UserClass, typename... VarTypes>
	void BindUFunction(UserClass* InUserObject, const FName& InFunctionName, VarTypes... Vars)
	{
		*this = CreateUFunction<UserClass, VarTypes...>(InUserObject, InFunctionName, std::move(Vars)...);
	}

	template <typename... VarTypes>
	void BindStatic(typename TIdentity<TFuncPtr<VarTypes...>>::Type InFunc, VarTypes... Vars)
	{
		*this = CreateStatic<VarTypes...>(InFunc, std::move(Vars)...);
	}

	template <typename FunctorType, typename... VarTypes>
	void BindLambda(FunctorType&& InFunctor, VarTypes... Vars)
	{
		*this = CreateLambda(std::forward<FunctorType>(InFunctor), std::move(Vars)...);
	}

	template <typename UserClass, typename FunctorType, typename... VarTypes>
	void BindWeakLambda(UserClass* InUserObject, FunctorType&& InFunctor, VarTypes... Vars)
	{
		*this = CreateWeakLambda(InUserObject, std::forward<FunctorType>(InFunctor), std::move(Vars)...);
	}

	template <typename UserClass, ESPMode Mode, typename FunctorType, typename... VarTypes>
	void BindSPLambda(const TSharedRef<UserClass, Mode>& InUserObjectRef, FunctorType&& InFunctor, VarTypes... Vars)
	{
		*this = CreateSPLambda(InUserObjectRef, std::forward<FunctorType>(InFunctor), std::move(Vars)...);
	}

	template <typename UserClass, typename... VarTypes>
	void BindRaw(UserClass* InUserObject, TMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		*this = CreateRaw<UserClass, VarTypes...>(InUserObject, InFunc, std::move(Vars)...);
	}

	template <typename UserClass, typename... VarTypes>
	void BindRaw(UserClass* InUserObject, TConstMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		*this = CreateRaw<UserClass, VarTypes...>(InUserObject, InFunc, std::move(Vars)...);
	}

	template <typename UserClass, ESPMode Mode, typename... VarTypes>
	void BindSP(const TSharedRef<UserClass, Mode>& InUserObjectRef, TMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		*this = CreateSP<UserClass, Mode, VarTypes...>(InUserObjectRef, InFunc, std::move(Vars)...);
	}

	template <typename UserClass, ESPMode Mode, typename... VarTypes>
	void BindSP(const TSharedRef<UserClass, Mode>& InUserObjectRef, TConstMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		*this = CreateSP<UserClass, Mode, VarTypes...>(InUserObjectRef, InFunc, std::move(Vars)...);
	}

	template <typename UserClass, typename... VarTypes>
	void BindSP(UserClass* InUserObject, TMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		*this = CreateSP<UserClass, VarTypes...>(InUserObject, InFunc, std::move(Vars)...);
	}

	template <typename UserClass, typename... VarTypes>
	void BindSP(UserClass* InUserObject, TConstMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		*this = CreateSP<UserClass, VarTypes...>(InUserObject, InFunc, std::move(Vars)...);
	}

	template <typename UserClass, typename... VarTypes>
	void BindThreadSafeSP(
		const TSharedRef<UserClass, ESPMode::ThreadSafe>& InUserObjectRef, TMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		*this = CreateSP<UserClass, ESPMode::ThreadSafe, VarTypes...>(InUserObjectRef, InFunc, std::move(Vars)...);
	}

	template <typename UserClass, typename... VarTypes>
	void BindThreadSafeSP(
		const TSharedRef<UserClass, ESPMode::ThreadSafe>& InUserObjectRef, TConstMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		*this = CreateSP<UserClass, ESPMode::ThreadSafe, VarTypes...>(InUserObjectRef, InFunc, std::move(Vars)...);
	}

	template <typename UserClass, typename... VarTypes>
	void BindThreadSafeSP(UserClass* InUserObject, TMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		*this = CreateSP<UserClass, VarTypes...>(InUserObject, InFunc, std::move(Vars)...);
	}

	template <typename UserClass, typename... VarTypes>
	void BindThreadSafeSP(UserClass* InUserObject, TConstMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		*this = CreateSP<UserClass, VarTypes...>(InUserObject, InFunc, std::move(Vars)...);
	}

	template <typename UserClass, typename... VarTypes>
	void BindUObject(UserClass* InUserObject, TMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		*this = CreateUObject<UserClass, VarTypes...>(InUserObject, InFunc, std::move(Vars)...);
	}

	template <typename UserClass, typename... VarTypes>
	void BindUObject(UserClass* InUserObject, TConstMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		*this = CreateUObject<UserClass, VarTypes...>(InUserObject, InFunc, std::move(Vars)...);
	}

	// -- Calling ----------------------------------------------------------------------------------

	// Calls the target; the delegate must be bound (and its object alive).
	RetValType Execute(ParamTypes... Params) const
	{
		IDelegateInstanceType* const LocalInstance = Instance;
		checkf(LocalInstance != nullptr && LocalInstance->IsSafeToExecute(), TEXT("Executing an unbound delegate"));
		return LocalInstance->Execute(std::forward<ParamTypes>(Params)...);
	}

	// Calls the target if the delegate is bound; only for delegates without a result.
	template <typename DummyRetValType = RetValType, typename = std::enable_if_t<std::is_void_v<DummyRetValType>>>
	bool ExecuteIfBound(ParamTypes... Params) const
	{
		IDelegateInstanceType* const LocalInstance = Instance;
		return LocalInstance != nullptr && LocalInstance->ExecuteIfSafe(std::forward<ParamTypes>(Params)...);
	}

	// -- Queries ----------------------------------------------------------------------------------

	// True if a target is bound and callable (a shared-pointer or UObject target whose object died
	// is not).
	bool IsBound() const
	{
		return Instance != nullptr && Instance->IsSafeToExecute();
	}

	bool IsBoundToObject(const void* InUserObject) const
	{
		return InUserObject != nullptr && Instance != nullptr && Instance->HasSameObject(InUserObject);
	}

	// True if the delegate can be dropped from a list: unbound, or its object has died.
	bool IsCompactable() const
	{
		return Instance == nullptr || Instance->IsCompactable();
	}

	void Unbind()
	{
		TDelegate Empty;
		std::swap(Instance, Empty.Instance);
	}

	FDelegateHandle GetHandle() const
	{
		return Instance ? Instance->GetHandle() : FDelegateHandle();
	}

	const void* GetObjectForTimerManager() const
	{
		return Instance ? Instance->GetObjectForTimerManager() : nullptr;
	}

private:
	explicit TDelegate(IDelegateInstanceType* InInstance)
		: Instance(InInstance)
	{
	}

	IDelegateInstanceType* Instance;
};

// A list of void targets called together by Broadcast.
//
// Targets run in the order they were added. Targets added during a broadcast are not called by it;
// targets removed during a broadcast (including the running one) are not called afterwards, and are
// destroyed only when the outermost broadcast ends.
template <typename... ParamTypes, typename UserPolicy>
class TMulticastDelegate<void(ParamTypes...), UserPolicy>
{
public:
	using FDelegate = TDelegate<void(ParamTypes...), UserPolicy>;

	template <typename UserClass, typename... VarTypes>
	using TMethodPtr = typename FDelegate::template TMethodPtr<UserClass, VarTypes...>;
	template <typename UserClass, typename... VarTypes>
	using TConstMethodPtr = typename FDelegate::template TConstMethodPtr<UserClass, VarTypes...>;

	TMulticastDelegate() = default;

	TMulticastDelegate(const TMulticastDelegate& Other)
		: InvocationList(Other.BoundEntries())
	{
	}

	TMulticastDelegate& operator=(const TMulticastDelegate& Other)
	{
		if (this != &Other)
		{
			std::vector<FDelegate> NewList = Other.BoundEntries();
			Clear();
			InvocationList.insert(InvocationList.end(), std::make_move_iterator(NewList.begin()), std::make_move_iterator(NewList.end()));
		}
		return *this;
	}

	~TMulticastDelegate() = default;

	// Adds a bound delegate and returns its handle (an unbound delegate is not added: invalid handle).
	FDelegateHandle Add(const FDelegate& InNewDelegate)
	{
		return AddDelegate(FDelegate(InNewDelegate));
	}

	FDelegateHandle Add(FDelegate&& InNewDelegate)
	{
		return AddDelegate(std::move(InNewDelegate));
	}

	template <typename... VarTypes>
	FDelegateHandle AddStatic(typename TIdentity<typename FDelegate::template TFuncPtr<VarTypes...>>::Type InFunc, VarTypes... Vars)
	{
		return Add(FDelegate::template CreateStatic<VarTypes...>(InFunc, std::move(Vars)...));
	}

	template <typename FunctorType, typename... VarTypes>
	FDelegateHandle AddLambda(FunctorType&& InFunctor, VarTypes... Vars)
	{
		return Add(FDelegate::CreateLambda(std::forward<FunctorType>(InFunctor), std::move(Vars)...));
	}

	template <typename UserClass, typename FunctorType, typename... VarTypes>
	FDelegateHandle AddWeakLambda(UserClass* InUserObject, FunctorType&& InFunctor, VarTypes... Vars)
	{
		return Add(FDelegate::CreateWeakLambda(InUserObject, std::forward<FunctorType>(InFunctor), std::move(Vars)...));
	}

	template <typename UserClass, ESPMode Mode, typename FunctorType, typename... VarTypes>
	FDelegateHandle AddSPLambda(const TSharedRef<UserClass, Mode>& InUserObjectRef, FunctorType&& InFunctor, VarTypes... Vars)
	{
		return Add(FDelegate::CreateSPLambda(InUserObjectRef, std::forward<FunctorType>(InFunctor), std::move(Vars)...));
	}

	template <typename UserClass, typename... VarTypes>
	FDelegateHandle AddRaw(UserClass* InUserObject, TMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		return Add(FDelegate::template CreateRaw<UserClass, VarTypes...>(InUserObject, InFunc, std::move(Vars)...));
	}

	template <typename UserClass, typename... VarTypes>
	FDelegateHandle AddRaw(UserClass* InUserObject, TConstMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		return Add(FDelegate::template CreateRaw<UserClass, VarTypes...>(InUserObject, InFunc, std::move(Vars)...));
	}

	template <typename UserClass, ESPMode Mode, typename... VarTypes>
	FDelegateHandle AddSP(const TSharedRef<UserClass, Mode>& InUserObjectRef, TMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		return Add(FDelegate::template CreateSP<UserClass, Mode, VarTypes...>(InUserObjectRef, InFunc, std::move(Vars)...));
	}

	template <typename UserClass, ESPMode Mode, typename... VarTypes>
	FDelegateHandle AddSP(
		const TSharedRef<UserClass, Mode>& InUserObjectRef, TConstMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		return Add(FDelegate::template CreateSP<UserClass, Mode, VarTypes...>(InUserObjectRef, InFunc, std::move(Vars)...));
	}

	template <typename UserClass, typename... VarTypes>
	FDelegateHandle AddSP(UserClass* InUserObject, TMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		return Add(FDelegate::template CreateSP<UserClass, VarTypes...>(InUserObject, InFunc, std::move(Vars)...));
	}

	template <typename UserClass, typename... VarTypes>
	FDelegateHandle AddSP(UserClass* InUserObject, TConstMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		return Add(FDelegate::template CreateSP<UserClass, VarTypes...>(InUserObject, InFunc, std::move(Vars)...));
	}

	template <typename UserClass, typename... VarTypes>
	FDelegateHandle AddThreadSafeSP(
		const TSharedRef<UserClass, ESPMode::ThreadSafe>& InUserObjectRef, TMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		return Add(FDelegate::template CreateSP<UserClass, ESPMode::ThreadSafe, VarTypes...>(InUserObjectRef, InFunc, std::move(Vars)...));
	}

	template <typename UserClass, typename... VarTypes>
	FDelegateHandle AddThreadSafeSP(
		const TSharedRef<UserClass, ESPMode::ThreadSafe>& InUserObjectRef, TConstMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		return Add(FDelegate::template CreateSP<UserClass, ESPMode::ThreadSafe, VarTypes...>(InUserObjectRef, InFunc, std::move(Vars)...));
	}

	template <typename UserClass, typename... VarTypes>
	FDelegateHandle AddUObject(UserClass* InUserObject, TMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		return Add(FDelegate::template CreateUObject<UserClass, VarTypes...>(InUserObject, InFunc, std::move(Vars)...));
	}

	template <typename UserClass, typename... VarTypes>
	FDelegateHandle AddUObject(UserClass* InUserObject, TConstMethodPtr<UserClass, VarTypes...> InFunc, VarTypes... Vars)
	{
		return Add(FDelegate::template CreateUObject<UserClass, VarTypes...>(InUserObject, InFunc, std::move(Vars)...));
	}

	template <typename UserClass, typename... VarTypes>
	FDelegateHandle AddUFunction(UserClass* InUserObject, const FName& InFunctionName, VarTypes... Vars)
	{
		return Add(FDelegate::template CreateUFunction<UserClass, VarTypes...>(InUserObject, InFunctionName, std::move(Vars)...));
	}

	// Removes the binding with this handle; false if there is none.
	bool Remove(FDelegateHandle Handle)
	{
		if (!Handle.IsValid())
		{
			return false;
		}
		for (std::size_t Index = 0; Index < InvocationList.size(); ++Index)
		{
			if (InvocationList[Index].GetHandle() == Handle)
			{
				RemoveAt(Index);
				return true;
			}
		}
		return false;
	}

	// Removes every binding to InUserObject; returns how many were removed.
	int32 RemoveAll(const void* InUserObject)
	{
		int32 NumRemoved = 0;
		for (std::size_t Index = InvocationList.size(); Index-- > 0;)
		{
			if (InvocationList[Index].IsBoundToObject(InUserObject))
			{
				RemoveAt(Index);
				++NumRemoved;
			}
		}
		return NumRemoved;
	}

	void Clear()
	{
		for (std::size_t Index = InvocationList.size(); Index-- > 0;)
		{
			RemoveAt(Index);
		}
	}

	// True if at least one target is bound and callable.
	bool IsBound() const
	{
		for (const FDelegate& Delegate : InvocationList)
		{
			if (Delegate.IsBound())
			{
				return true;
			}
		}
		return false;
	}

	bool IsBoundToObject(const void* InUserObject) const
	{
		for (const FDelegate& Delegate : InvocationList)
		{
			if (Delegate.IsBoundToObject(InUserObject))
			{
				return true;
			}
		}
		return false;
	}

	// Calls every bound target with the same arguments.
	void Broadcast(ParamTypes... Params) const
	{
		++LockCount;
		const std::size_t NumToCall = InvocationList.size();
		for (std::size_t Index = 0; Index < NumToCall && Index < InvocationList.size(); ++Index)
		{
			// ExecuteIfBound reads the target before calling it and touches the delegate no more, so
			// a target that adds bindings (moving the list's storage) is safe.
			InvocationList[Index].ExecuteIfBound(Params...);
		}
		if (--LockCount == 0)
		{
			ReleaseRemoved();
		}
	}

private:
	std::vector<FDelegate> BoundEntries() const
	{
		std::vector<FDelegate> Result;
		for (const FDelegate& Delegate : InvocationList)
		{
			if (Delegate.IsBound())
			{
				Result.push_back(Delegate);
			}
		}
		return Result;
	}

	FDelegateHandle AddDelegate(FDelegate&& InNewDelegate)
	{
		if (!InNewDelegate.IsBound())
		{
			return FDelegateHandle();
		}
		if (LockCount == 0)
		{
			CompactInvocationList();
		}
		const FDelegateHandle Handle = InNewDelegate.GetHandle();
		InvocationList.push_back(std::move(InNewDelegate));
		return Handle;
	}

	void RemoveAt(std::size_t Index)
	{
		if (LockCount > 0)
		{
			// A broadcast may be inside this very target: keep it alive until the broadcast ends.
			RemovedDuringBroadcast.push_back(std::move(InvocationList[Index]));
			InvocationList[Index].Unbind();
		}
		else
		{
			InvocationList.erase(InvocationList.begin() + static_cast<std::ptrdiff_t>(Index));
		}
	}

	// Drops entries whose object died or that were removed during a broadcast.
	void CompactInvocationList() const
	{
		for (std::size_t Index = InvocationList.size(); Index-- > 0;)
		{
			if (InvocationList[Index].IsCompactable())
			{
				InvocationList.erase(InvocationList.begin() + static_cast<std::ptrdiff_t>(Index));
			}
		}
	}

	void ReleaseRemoved() const
	{
		if (!RemovedDuringBroadcast.empty())
		{
			std::vector<FDelegate> Released;
			Released.swap(RemovedDuringBroadcast);
			CompactInvocationList();
		}
	}

	// Mutable: Broadcast is const but tidies up what was removed while it ran.
	mutable std::vector<FDelegate> InvocationList;
	mutable std::vector<FDelegate> RemovedDuringBroadcast;
	mutable int32 LockCount = 0;
};
