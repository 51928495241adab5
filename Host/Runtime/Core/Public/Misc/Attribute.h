// TAttribute<T>: a value that is either a constant or read from a getter delegate each time Get() is
// called. Slate-style code passes attributes for things that change while a widget lives
// (visibility, enabled state, text).
//
//   TAttribute<EVisibility> A = EVisibility::Hidden;                         constant
//   TAttribute<EVisibility>(this, &FMy::GetVisibility)                       const method, via AsShared()
//   TAttribute<EVisibility>::Create(FGetter::CreateSP(this, &FMy::Get, P))   delegate with payload
//   TAttribute<EVisibility>::Create([this] { return ...; })                  capturing lambda
//   MakeAttributeSP(this, &FMy::Get, P)                                      payload typed by the method
//
// A lambda without captures converts both to TFunction and to a function pointer, so
// Create([] { ... }) is ambiguous (as it is in the engine): capture something, or go through
// FGetter::CreateLambda.
#pragma once

#include "CoreTypes.h"
#include "Delegates/Delegate.h"
#include "Templates/Function.h"
#include "Templates/SharedPointer.h"

#include <type_traits>
#include <utility>

template <typename ObjectType>
class TAttribute
{
public:
	// The getter: a delegate returning the attribute's value.
	DECLARE_DELEGATE_RetVal(ObjectType, FGetter);

	// Unset: Get() returns a default-constructed value.
	TAttribute()
		: Value()
		, bIsSet(false)
		, Getter()
	{
	}

	// A constant value (implicit, so a plain value passes where an attribute is expected).
	template <typename OtherType,
		typename = std::enable_if_t<std::is_constructible_v<ObjectType, const OtherType&> &&
			!std::is_same_v<std::decay_t<OtherType>, TAttribute>>>
	TAttribute(const OtherType& InInitialValue)
		: Value(InInitialValue)
		, bIsSet(true)
		, Getter()
	{
	}

	TAttribute(ObjectType&& InInitialValue)
		: Value(std::move(InInitialValue))
		, bIsSet(true)
		, Getter()
	{
	}

	// Bound to a const method of a shared object (held weakly).
	template <typename SourceType>
	TAttribute(TSharedRef<SourceType> InUserObject, typename FGetter::template TConstMethodPtr<SourceType> InMethodPtr)
		: Value()
		, bIsSet(true)
		, Getter(FGetter::CreateSP(InUserObject, InMethodPtr))
	{
	}

	// Bound to a const method of an object that derives from TSharedFromThis (through AsShared()).
	template <typename SourceType>
	TAttribute(SourceType* InUserObject, typename FGetter::template TConstMethodPtr<SourceType> InMethodPtr)
		: Value()
		, bIsSet(true)
		, Getter(FGetter::CreateSP(InUserObject, InMethodPtr))
	{
	}

	// -- Factories --------------------------------------------------------------------------------

	UE_NODISCARD static TAttribute Create(const FGetter& InGetter)
	{
		TAttribute Attribute;
		Attribute.Bind(InGetter);
		return Attribute;
	}

	UE_NODISCARD static TAttribute Create(FGetter&& InGetter)
	{
		TAttribute Attribute;
		Attribute.Bind(std::move(InGetter));
		return Attribute;
	}

	UE_NODISCARD static TAttribute Create(typename FGetter::FStaticDelegate::FFuncPtr InFuncPtr)
	{
		TAttribute Attribute;
		Attribute.BindStatic(InFuncPtr);
		return Attribute;
	}

	UE_NODISCARD static TAttribute Create(TFunction<ObjectType(void)>&& InLambda)
	{
		TAttribute Attribute;
		Attribute.Bind(FGetter::CreateLambda(std::move(InLambda)));
		return Attribute;
	}

	template <typename SourceType>
	UE_NODISCARD static TAttribute Create(
		TSharedRef<SourceType> InUserObject, typename FGetter::template TConstMethodPtr<SourceType> InMethodPtr)
	{
		return TAttribute(InUserObject, InMethodPtr);
	}

	template <typename SourceType>
	UE_NODISCARD static TAttribute Create(SourceType* InUserObject, typename FGetter::template TConstMethodPtr<SourceType> InMethodPtr)
	{
		return TAttribute(InUserObject, InMethodPtr);
	}

	// -- Setting and binding ----------------------------------------------------------------------

	// Makes the attribute a constant (dropping any getter).
	template <typename OtherType>
	void Set(const OtherType& InNewValue)
	{
		Getter.Unbind();
		Value = InNewValue;
		bIsSet = true;
	}

	void Bind(const FGetter& InGetter)
	{
		bIsSet = true;
		Getter = InGetter;
	}

	void Bind(FGetter&& InGetter)
	{
		bIsSet = true;
		Getter = std::move(InGetter);
	}

	template <typename SourceType>
	void Bind(TSharedRef<SourceType> InUserObject, typename FGetter::template TConstMethodPtr<SourceType> InMethodPtr)
	{
		bIsSet = true;
		Getter.BindSP(InUserObject, InMethodPtr);
	}

	template <typename SourceType>
	void Bind(SourceType* InUserObject, typename FGetter::template TConstMethodPtr<SourceType> InMethodPtr)
	{
		bIsSet = true;
		Getter.BindSP(InUserObject, InMethodPtr);
	}

	void BindStatic(typename FGetter::FStaticDelegate::FFuncPtr InFuncPtr)
	{
		bIsSet = true;
		Getter.BindStatic(InFuncPtr);
	}

	template <typename SourceType>
	void BindRaw(SourceType* InUserObject, typename FGetter::template TConstMethodPtr<SourceType> InMethodPtr)
	{
		bIsSet = true;
		Getter.BindRaw(InUserObject, InMethodPtr);
	}

	template <typename SourceType>
	void BindUObject(SourceType* InUserObject, typename FGetter::template TConstMethodPtr<SourceType> InMethodPtr)
	{
		bIsSet = true;
		Getter.BindUObject(InUserObject, InMethodPtr);
	}

	// -- Reading ----------------------------------------------------------------------------------

	// The getter's current result if a getter is bound, else the stored value. A getter whose object
	// has died leaves the last value read (or the default).
	const ObjectType& Get() const
	{
		if (Getter.IsBound())
		{
			Value = Getter.Execute();
		}
		return Value;
	}

	const ObjectType& Get(const ObjectType& DefaultValue) const
	{
		return bIsSet ? Get() : DefaultValue;
	}

	bool IsSet() const
	{
		return bIsSet;
	}

	bool IsBound() const
	{
		return Getter.IsBound();
	}

	const FGetter& GetBinding() const
	{
		return Getter;
	}

	// Same constant, or the same binding (by handle).
	bool IdenticalTo(const TAttribute& InOther) const
	{
		const bool bIsBound = IsBound();
		if (bIsBound != InOther.IsBound())
		{
			return false;
		}
		if (bIsBound)
		{
			return Getter.GetHandle() == InOther.Getter.GetHandle();
		}
		return IsSet() == InOther.IsSet() && Value == InOther.Value;
	}

private:
	// Mutable: Get() caches the getter's result.
	mutable ObjectType Value;
	bool bIsSet;
	FGetter Getter;
};

// -- Attribute helpers with payloads typed by the method (so const-reference payloads work) -------

template <typename T, typename SourceType, typename... PayloadTypes, typename... VarTypes>
TAttribute<T> MakeAttributeSP(SourceType* InObject, T (SourceType::*InMethod)(PayloadTypes...), VarTypes&&... Vars)
{
	return TAttribute<T>::Create(
		TAttribute<T>::FGetter::template CreateSP<SourceType, PayloadTypes...>(InObject, InMethod, std::forward<VarTypes>(Vars)...));
}

template <typename T, typename SourceType, typename... PayloadTypes, typename... VarTypes>
TAttribute<T> MakeAttributeSP(const SourceType* InObject, T (SourceType::*InMethod)(PayloadTypes...) const, VarTypes&&... Vars)
{
	return TAttribute<T>::Create(
		TAttribute<T>::FGetter::template CreateSP<const SourceType, PayloadTypes...>(InObject, InMethod, std::forward<VarTypes>(Vars)...));
}

template <typename T, typename SourceType, ESPMode Mode, typename... PayloadTypes, typename... VarTypes>
TAttribute<T> MakeAttributeSP(const TSharedRef<SourceType, Mode>& InObject, T (SourceType::*InMethod)(PayloadTypes...), VarTypes&&... Vars)
{
	return TAttribute<T>::Create(TAttribute<T>::FGetter::template CreateSP<SourceType, Mode, PayloadTypes...>(
		InObject, InMethod, std::forward<VarTypes>(Vars)...));
}

template <typename T, typename SourceType, ESPMode Mode, typename... PayloadTypes, typename... VarTypes>
TAttribute<T> MakeAttributeSP(
	const TSharedRef<SourceType, Mode>& InObject, T (SourceType::*InMethod)(PayloadTypes...) const, VarTypes&&... Vars)
{
	return TAttribute<T>::Create(TAttribute<T>::FGetter::template CreateSP<SourceType, Mode, PayloadTypes...>(
		InObject, InMethod, std::forward<VarTypes>(Vars)...));
}

template <typename T, typename SourceType, typename... PayloadTypes, typename... VarTypes>
TAttribute<T> MakeAttributeRaw(SourceType* InObject, T (SourceType::*InMethod)(PayloadTypes...), VarTypes&&... Vars)
{
	return TAttribute<T>::Create(
		TAttribute<T>::FGetter::template CreateRaw<SourceType, PayloadTypes...>(InObject, InMethod, std::forward<VarTypes>(Vars)...));
}

template <typename T, typename SourceType, typename... PayloadTypes, typename... VarTypes>
TAttribute<T> MakeAttributeRaw(const SourceType* InObject, T (SourceType::*InMethod)(PayloadTypes...) const, VarTypes&&... Vars)
{
	return TAttribute<T>::Create(TAttribute<T>::FGetter::template CreateRaw<const SourceType, PayloadTypes...>(
		InObject, InMethod, std::forward<VarTypes>(Vars)...));
}

template <typename LambdaType, typename... PayloadTypes>
TAttribute<std::decay_t<std::invoke_result_t<LambdaType&, PayloadTypes&...>>> MakeAttributeLambda(
	LambdaType&& InCallable, PayloadTypes&&... InputPayload)
{
	using FValueType = std::decay_t<std::invoke_result_t<LambdaType&, PayloadTypes&...>>;
	return TAttribute<FValueType>::Create(
		TAttribute<FValueType>::FGetter::CreateLambda(std::forward<LambdaType>(InCallable), std::forward<PayloadTypes>(InputPayload)...));
}
