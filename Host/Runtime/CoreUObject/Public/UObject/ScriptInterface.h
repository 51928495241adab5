// TScriptInterface<IName>: an object together with its interface pointer, as reflection keeps an
// interface reference (FInterfaceProperty).
#pragma once

#include "CoreMinimal.h"

class UObject;

class FScriptInterface
{
public:
	FScriptInterface() = default;
	FScriptInterface(UObject* InObjectPointer, void* InInterfacePointer)
		: ObjectPointer(InObjectPointer)
		, InterfacePointer(InInterfacePointer)
	{
	}

	UObject* GetObject() const { return ObjectPointer; }
	UObject*& GetObjectRef() { return ObjectPointer; }
	void* GetInterface() const { return ObjectPointer ? InterfacePointer : nullptr; }
	void SetObject(UObject* InObjectPointer)
	{
		ObjectPointer = InObjectPointer;
		if (!ObjectPointer)
		{
			InterfacePointer = nullptr;
		}
	}
	void SetInterface(void* InInterfacePointer) { InterfacePointer = InInterfacePointer; }
	explicit operator bool() const { return GetInterface() != nullptr; }
	bool operator==(const FScriptInterface& Other) const
	{
		return GetInterface() == Other.GetInterface() && ObjectPointer == Other.ObjectPointer;
	}
	bool operator!=(const FScriptInterface& Other) const { return !(*this == Other); }

private:
	UObject* ObjectPointer = nullptr;
	void* InterfacePointer = nullptr;
};

template <class InterfaceType>
class TScriptInterface : public FScriptInterface
{
public:
	TScriptInterface() = default;
	TScriptInterface(TYPE_OF_NULLPTR) {}
	// An object of a class that implements the interface (or null).
	template <class UObjectType>
	TScriptInterface(UObjectType* SourceObject)
	{
		operator=(SourceObject);
	}
	template <class UObjectType>
	TScriptInterface& operator=(UObjectType* SourceObject)
	{
		InterfaceType* Interface = SourceObject ? dynamic_cast<InterfaceType*>(SourceObject) : nullptr;
		SetObject(Interface ? (UObject*)SourceObject : nullptr);
		SetInterface(Interface);
		return *this;
	}
	TScriptInterface& operator=(TYPE_OF_NULLPTR)
	{
		SetObject(nullptr);
		return *this;
	}

	InterfaceType* GetInterface() const { return static_cast<InterfaceType*>(FScriptInterface::GetInterface()); }
	InterfaceType* operator->() const { return GetInterface(); }
	InterfaceType& operator*() const { return *GetInterface(); }
	explicit operator bool() const { return GetInterface() != nullptr; }
	bool operator==(const TScriptInterface& Other) const { return FScriptInterface::operator==(Other); }
	bool operator!=(const TScriptInterface& Other) const { return !(*this == Other); }
};
