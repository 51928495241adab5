// Reference-counted shared ownership: TSharedRef (never null), TSharedPtr (may be null), TWeakPtr
// (observes without owning), TSharedFromThis (lets an object hand out references to itself), and the
// helpers MakeShared, MakeShareable and the casts.
//
// An object is destroyed when its last TSharedRef/TSharedPtr goes away. The reference controller
// lives on while weak pointers remain, so TWeakPtr::Pin() and IsValid() are always safe to call.
// Fast mode (the default) is for single-threaded owners; ThreadSafe counts atomically.
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/SharedPointerInternals.h"
#include "Templates/TypeHash.h"

#include <type_traits>
#include <utility>

namespace SharedPointerInternals
{
	// Allows what a raw pointer allows implicitly: Derived to Base and T to const T, but not the
	// reverse. Used in enable_if, it removes unsuitable constructors from overload resolution, so
	// functions overloaded on TSharedPtr<A> and TSharedPtr<B> stay unambiguous.
	template <class FromType, class ToType>
	inline constexpr bool TIsPointerConvertible = std::is_convertible_v<FromType*, ToType*>;
}

// ---------------------------------------------------------------------------------------------
// TSharedRef
// ---------------------------------------------------------------------------------------------

template <class ObjectType, ESPMode Mode>
class TSharedRef
{
public:
	using ElementType = ObjectType;

	// Takes ownership of a new object. The pointer must not be null.
	template <class OtherType, typename = std::enable_if_t<SharedPointerInternals::TIsPointerConvertible<OtherType, ObjectType>>>
	explicit TSharedRef(OtherType* InObject)
		: Object(CheckedObject(InObject))
		, SharedReferenceCount(SharedPointerInternals::NewDefaultReferenceController(InObject))
	{
		// The object is passed twice: once as itself, and once to be matched against
		// TSharedFromThis, which binds its weak self-reference. This needs the controller, so it
		// runs after the initializers. Each raw pointer adoption makes a new controller, so an
		// object that already has an owner must be shared by copying that owner, never by passing
		// its address here again.
		SharedPointerInternals::EnableSharedFromThis<Mode>(SharedReferenceCount.ReferenceController, InObject, InObject);
	}

	// Takes ownership of a new object that InDeleter destroys.
	template <class OtherType, class DeleterType,
		typename = std::enable_if_t<SharedPointerInternals::TIsPointerConvertible<OtherType, ObjectType>>>
	TSharedRef(OtherType* InObject, DeleterType&& InDeleter)
		: Object(CheckedObject(InObject))
		, SharedReferenceCount(SharedPointerInternals::NewCustomReferenceController(InObject, std::forward<DeleterType>(InDeleter)))
	{
		SharedPointerInternals::EnableSharedFromThis<Mode>(SharedReferenceCount.ReferenceController, InObject, InObject);
	}

	// Adopts the object of MakeShareable(new T).
	template <class OtherType, typename = std::enable_if_t<SharedPointerInternals::TIsPointerConvertible<OtherType, ObjectType>>>
	TSharedRef(const SharedPointerInternals::FRawPtrProxy<OtherType>& InRawPtrProxy)
		: Object(CheckedObject(InRawPtrProxy.Object))
		, SharedReferenceCount(SharedPointerInternals::NewDefaultReferenceController(InRawPtrProxy.Object))
	{
		// The proxy is only read, not emptied, so it must be adopted once: a second adoption would
		// count the same object separately and destroy it twice.
		SharedPointerInternals::EnableSharedFromThis<Mode>(
			SharedReferenceCount.ReferenceController, InRawPtrProxy.Object, InRawPtrProxy.Object);
	}

	template <class OtherType, class DeleterType,
		typename = std::enable_if_t<SharedPointerInternals::TIsPointerConvertible<OtherType, ObjectType>>>
	TSharedRef(SharedPointerInternals::FRawPtrProxyWithDeleter<OtherType, DeleterType>&& InRawPtrProxy)
		: Object(CheckedObject(InRawPtrProxy.Object))
		, SharedReferenceCount(SharedPointerInternals::NewCustomReferenceController(InRawPtrProxy.Object, std::move(InRawPtrProxy.Deleter)))
	{
		// The proxy comes as an rvalue because its deleter is moved into the controller.
		SharedPointerInternals::EnableSharedFromThis<Mode>(
			SharedReferenceCount.ReferenceController, InRawPtrProxy.Object, InRawPtrProxy.Object);
	}

	// Has to be declared: the move constructor below would otherwise cause the implicit copy
	// constructor to be deleted.
	TSharedRef(const TSharedRef& InSharedRef) = default;

	// Moving a shared reference copies it: a TSharedRef is never left null.
	TSharedRef(TSharedRef&& InSharedRef)
		: Object(InSharedRef.Object)
		, SharedReferenceCount(InSharedRef.SharedReferenceCount)
	{
	}

	// Converting may adjust the address, but both references keep the same controller. Mode must
	// be equal on both sides, so plain and atomic counting never mix on one object.
	template <class OtherType, typename = std::enable_if_t<SharedPointerInternals::TIsPointerConvertible<OtherType, ObjectType>>>
	TSharedRef(const TSharedRef<OtherType, Mode>& InSharedRef)
		: Object(InSharedRef.Object)
		, SharedReferenceCount(InSharedRef.SharedReferenceCount)
	{
	}

	// Aliasing: shares ownership with OtherSharedRef but points at InObject (a member, a cast).
	template <class OtherType>
	TSharedRef(const TSharedRef<OtherType, Mode>& OtherSharedRef, ObjectType* InObject)
		: Object(CheckedObject(InObject))
		, SharedReferenceCount(OtherSharedRef.SharedReferenceCount)
	{
	}

	TSharedRef& operator=(const TSharedRef& InSharedRef)
	{
		// The new reference is taken before the old one is released. That keeps self-assignment
		// harmless, and also an assignment from a reference that lives inside the old object.
		TSharedRef Temp(InSharedRef);
		Swap(Temp);
		return *this;
	}

	// Exchanges the references, so neither side becomes null.
	TSharedRef& operator=(TSharedRef&& InSharedRef)
	{
		// The old object is not released here but goes to the source. If A refers to X and B to Y,
		// moving B into A leaves B referring to X, and X lives at least until B changes or goes
		// away.
		Swap(InSharedRef);
		return *this;
	}

	// The temporary built here receives the old object through the move assignment and releases it
	// at the end of the statement.
	template <class OtherType, typename = std::enable_if_t<SharedPointerInternals::TIsPointerConvertible<OtherType, ObjectType>>>
	TSharedRef& operator=(const SharedPointerInternals::FRawPtrProxy<OtherType>& InRawPtrProxy)
	{
		*this = TSharedRef(InRawPtrProxy);
		return *this;
	}

	// Needs no null check, because the public constructors that take a raw pointer check it and
	// the others copy from a reference.
	ObjectType& Get() const
	{
		return *Object;
	}

	ObjectType& operator*() const
	{
		return *Object;
	}

	ObjectType* operator->() const
	{
		return Object;
	}

	// Counts the TSharedRef and TSharedPtr owners together; weak pointers do not add to it. With
	// ThreadSafe the number may be out of date as soon as it is returned.
	int32 GetSharedReferenceCount() const
	{
		return SharedReferenceCount.GetSharedReferenceCount();
	}

	bool IsUnique() const
	{
		return SharedReferenceCount.IsUnique();
	}

private:
	// TSharedRef<Derived> and TSharedRef<Base> are unrelated classes to the compiler, so the
	// converting constructors need this to read each other's fields.
	template <class OtherType, ESPMode OtherMode>
	friend class TSharedRef;
	template <class OtherType, ESPMode OtherMode>
	friend class TSharedPtr;
	template <class OtherType, ESPMode OtherMode>
	friend class TWeakPtr;
	friend struct SharedPointerInternals::FPointerAccess;

	// Used by TSharedPtr::ToSharedRef and MakeShared: the referencer already holds a reference.
	TSharedRef(ObjectType* InObject, SharedPointerInternals::FSharedReferencer<Mode>&& InSharedReferenceCount)
		: Object(InObject)
		, SharedReferenceCount(std::move(InSharedReferenceCount))
	{
	}

	template <class OtherType>
	static OtherType* CheckedObject(OtherType* InObject)
	{
		// Object is initialized before SharedReferenceCount, so a null pointer fails here before a
		// controller is made for it. Keep the fields in that order.
		check(InObject != nullptr);
		return InObject;
	}

	// Only TSharedPtr asks this, after a reference was moved out of.
	bool IsValid() const
	{
		return Object != nullptr;
	}

	void Swap(TSharedRef& Other)
	{
		std::swap(Object, Other.Object);
		// Swapping the bare controller pointers leaves the counts alone: the number of owners is
		// the same before and after, which saves atomic work with ThreadSafe.
		std::swap(SharedReferenceCount.ReferenceController, Other.SharedReferenceCount.ReferenceController);
	}

	// What callers see, not necessarily what gets destroyed: after an aliasing or base-class
	// conversion it can differ from the address the controller manages.
	ObjectType* Object;
	SharedPointerInternals::FSharedReferencer<Mode> SharedReferenceCount;
};

// ---------------------------------------------------------------------------------------------
// TSharedPtr
// ---------------------------------------------------------------------------------------------

template <class ObjectType, ESPMode Mode>
class TSharedPtr
{
public:
	using ElementType = ObjectType;

	// The empty state has neither object nor controller. Being implicit, it lets nullptr be passed
	// or returned where a TSharedPtr is expected.
	TSharedPtr(TYPE_OF_NULLPTR = nullptr)
		: Object(nullptr)
		, SharedReferenceCount()
	{
	}

	// Takes ownership of a new object (null gives an empty pointer).
	template <class OtherType, typename = std::enable_if_t<SharedPointerInternals::TIsPointerConvertible<OtherType, ObjectType>>>
	explicit TSharedPtr(OtherType* InObject)
		: Object(InObject)
		, SharedReferenceCount(InObject ? SharedPointerInternals::NewDefaultReferenceController(InObject) : nullptr)
	{
		// For a null InObject the controller is null too, and EnableSharedFromThis then does
		// nothing.
		SharedPointerInternals::EnableSharedFromThis<Mode>(SharedReferenceCount.ReferenceController, InObject, InObject);
	}

	// With a null object no controller is made, so the deleter is dropped without ever being
	// called.
	template <class OtherType, class DeleterType,
		typename = std::enable_if_t<SharedPointerInternals::TIsPointerConvertible<OtherType, ObjectType>>>
	TSharedPtr(OtherType* InObject, DeleterType&& InDeleter)
		: Object(InObject)
		, SharedReferenceCount(
			  InObject ? SharedPointerInternals::NewCustomReferenceController(InObject, std::forward<DeleterType>(InDeleter)) : nullptr)
	{
		SharedPointerInternals::EnableSharedFromThis<Mode>(SharedReferenceCount.ReferenceController, InObject, InObject);
	}

	// Unlike the TSharedRef version, this accepts a proxy that holds null and becomes empty.
	template <class OtherType, typename = std::enable_if_t<SharedPointerInternals::TIsPointerConvertible<OtherType, ObjectType>>>
	TSharedPtr(const SharedPointerInternals::FRawPtrProxy<OtherType>& InRawPtrProxy)
		: TSharedPtr(InRawPtrProxy.Object)
	{
	}

	template <class OtherType, class DeleterType,
		typename = std::enable_if_t<SharedPointerInternals::TIsPointerConvertible<OtherType, ObjectType>>>
	TSharedPtr(SharedPointerInternals::FRawPtrProxyWithDeleter<OtherType, DeleterType>&& InRawPtrProxy)
		: TSharedPtr(InRawPtrProxy.Object, std::move(InRawPtrProxy.Deleter))
	{
	}

	TSharedPtr(const TSharedPtr& InSharedPtr) = default;

	TSharedPtr(TSharedPtr&& InSharedPtr)
		: Object(InSharedPtr.Object)
		, SharedReferenceCount(std::move(InSharedPtr.SharedReferenceCount))
	{
		// Validity is judged by Object alone, so it must be cleared: otherwise the source would
		// still look valid after giving away its reference.
		InSharedPtr.Object = nullptr;
	}

	template <class OtherType, typename = std::enable_if_t<SharedPointerInternals::TIsPointerConvertible<OtherType, ObjectType>>>
	TSharedPtr(const TSharedPtr<OtherType, Mode>& InSharedPtr)
		: Object(InSharedPtr.Object)
		, SharedReferenceCount(InSharedPtr.SharedReferenceCount)
	{
	}

	// Moving Derived into Base passes the reference on without changing the count, which the
	// copying version above cannot do.
	template <class OtherType, typename = std::enable_if_t<SharedPointerInternals::TIsPointerConvertible<OtherType, ObjectType>>>
	TSharedPtr(TSharedPtr<OtherType, Mode>&& InSharedPtr)
		: Object(InSharedPtr.Object)
		, SharedReferenceCount(std::move(InSharedPtr.SharedReferenceCount))
	{
		InSharedPtr.Object = nullptr;
	}

	// A shared reference converts implicitly (copying: the reference stays valid).
	template <class OtherType, typename = std::enable_if_t<SharedPointerInternals::TIsPointerConvertible<OtherType, ObjectType>>>
	TSharedPtr(const TSharedRef<OtherType, Mode>& InSharedRef)
		: Object(InSharedRef.Object)
		, SharedReferenceCount(InSharedRef.SharedReferenceCount)
	{
	}

	// Aliasing: shares ownership with the other pointer but points at InObject.
	template <class OtherType>
	TSharedPtr(const TSharedPtr<OtherType, Mode>& OtherSharedPtr, ObjectType* InObject)
		: Object(InObject)
		, SharedReferenceCount(OtherSharedPtr.SharedReferenceCount)
	{
	}

	// TSharedPtr<FPart>(Owner, &Owner->Part) keeps the whole owner alive while pointing at one
	// member. InObject may be null: the result then tests as empty but still holds its share of
	// ownership.
	template <class OtherType>
	TSharedPtr(const TSharedRef<OtherType, Mode>& OtherSharedRef, ObjectType* InObject)
		: Object(InObject)
		, SharedReferenceCount(OtherSharedRef.SharedReferenceCount)
	{
	}

	TSharedPtr& operator=(TYPE_OF_NULLPTR)
	{
		Reset();
		return *this;
	}

	TSharedPtr& operator=(const TSharedPtr& InSharedPtr)
	{
		// As in TSharedRef, the copy comes first, so the object survives even if the old value
		// held the last other reference to it.
		TSharedPtr Temp(InSharedPtr);
		Swap(Temp);
		return *this;
	}

	TSharedPtr& operator=(TSharedPtr&& InSharedPtr)
	{
		if (this != &InSharedPtr)
		{
			// Temp empties the source, then takes over the old value and releases it at the end of
			// the block. By then this pointer already holds its new value, should the old object's
			// destructor look at it.
			TSharedPtr Temp(std::move(InSharedPtr));
			Swap(Temp);
		}
		return *this;
	}

	template <class OtherType, typename = std::enable_if_t<SharedPointerInternals::TIsPointerConvertible<OtherType, ObjectType>>>
	TSharedPtr& operator=(const SharedPointerInternals::FRawPtrProxy<OtherType>& InRawPtrProxy)
	{
		*this = TSharedPtr(InRawPtrProxy);
		return *this;
	}

	// The pointer as a never-null reference; the pointer must not be empty.
	TSharedRef<ObjectType, Mode> ToSharedRef() const&
	{
		check(IsValid());
		// The referencer is copied, which adds a reference for the result, and this pointer stays
		// as it was.
		return TSharedRef<ObjectType, Mode>(Object, SharedPointerInternals::FSharedReferencer<Mode>(SharedReferenceCount));
	}

	// For a temporary or moved pointer: the reference itself moves into the result, so the count
	// does not change and this pointer ends up empty.
	TSharedRef<ObjectType, Mode> ToSharedRef() &&
	{
		check(IsValid());
		ObjectType* const MovedObject = Object;
		Object = nullptr;
		return TSharedRef<ObjectType, Mode>(MovedObject, std::move(SharedReferenceCount));
	}

	// The raw pointer does not keep the object alive. Use it only while some shared owner is known
	// to exist.
	ObjectType* Get() const
	{
		return Object;
	}

	explicit operator bool() const
	{
		return Object != nullptr;
	}

	// Looks at the object pointer, not the controller, so an aliasing pointer made with a null
	// object is not valid even though it shares ownership.
	bool IsValid() const
	{
		return Object != nullptr;
	}

	ObjectType& operator*() const
	{
		check(IsValid());
		return *Object;
	}

	ObjectType* operator->() const
	{
		check(IsValid());
		return Object;
	}

	// Gives up this pointer's reference, which destroys the object if it was the last. Calling it
	// on an empty pointer is harmless.
	void Reset()
	{
		*this = TSharedPtr();
	}

	int32 GetSharedReferenceCount() const
	{
		return SharedReferenceCount.GetSharedReferenceCount();
	}

	bool IsUnique() const
	{
		return SharedReferenceCount.IsUnique();
	}

private:
	template <class OtherType, ESPMode OtherMode>
	friend class TSharedRef;
	template <class OtherType, ESPMode OtherMode>
	friend class TSharedPtr;
	template <class OtherType, ESPMode OtherMode>
	friend class TWeakPtr;

	// Used by TWeakPtr::Pin: the referencer holds a reference or is empty.
	TSharedPtr(ObjectType* InObject, SharedPointerInternals::FSharedReferencer<Mode>&& InSharedReferenceCount)
		: Object(InSharedReferenceCount.IsValid() ? InObject : nullptr)
		, SharedReferenceCount(std::move(InSharedReferenceCount))
	{
	}

	void Swap(TSharedPtr& Other)
	{
		std::swap(Object, Other.Object);
		// Exchanges ownership without touching the counts.
		std::swap(SharedReferenceCount.ReferenceController, Other.SharedReferenceCount.ReferenceController);
	}

	ObjectType* Object;
	SharedPointerInternals::FSharedReferencer<Mode> SharedReferenceCount;
};

// ---------------------------------------------------------------------------------------------
// TWeakPtr
// ---------------------------------------------------------------------------------------------

template <class ObjectType, ESPMode Mode>
class TWeakPtr
{
public:
	using ElementType = ObjectType;

	TWeakPtr(TYPE_OF_NULLPTR = nullptr)
		: Object(nullptr)
		, WeakReferenceCount()
	{
	}

	// Takes a weak reference only: it keeps the controller, not the object, alive. The conversion
	// is implicit, so a shared reference can be stored directly as a weak one.
	template <class OtherType, typename = std::enable_if_t<SharedPointerInternals::TIsPointerConvertible<OtherType, ObjectType>>>
	TWeakPtr(const TSharedRef<OtherType, Mode>& InSharedRef)
		: Object(InSharedRef.Object)
		, WeakReferenceCount(InSharedRef.SharedReferenceCount)
	{
	}

	template <class OtherType, typename = std::enable_if_t<SharedPointerInternals::TIsPointerConvertible<OtherType, ObjectType>>>
	TWeakPtr(const TSharedPtr<OtherType, Mode>& InSharedPtr)
		: Object(InSharedPtr.Object)
		, WeakReferenceCount(InSharedPtr.SharedReferenceCount)
	{
	}

	TWeakPtr(const TWeakPtr& InWeakPtr) = default;

	TWeakPtr(TWeakPtr&& InWeakPtr)
		: Object(InWeakPtr.Object)
		, WeakReferenceCount(std::move(InWeakPtr.WeakReferenceCount))
	{
		// Leaves the source fully empty, so that its hash is also that of null.
		InWeakPtr.Object = nullptr;
	}

	template <class OtherType, typename = std::enable_if_t<SharedPointerInternals::TIsPointerConvertible<OtherType, ObjectType>>>
	TWeakPtr(const TWeakPtr<OtherType, Mode>& InWeakPtr)
		: Object(InWeakPtr.Object)
		, WeakReferenceCount(InWeakPtr.WeakReferenceCount)
	{
	}

	template <class OtherType, typename = std::enable_if_t<SharedPointerInternals::TIsPointerConvertible<OtherType, ObjectType>>>
	TWeakPtr(TWeakPtr<OtherType, Mode>&& InWeakPtr)
		: Object(InWeakPtr.Object)
		, WeakReferenceCount(std::move(InWeakPtr.WeakReferenceCount))
	{
		InWeakPtr.Object = nullptr;
	}

	TWeakPtr& operator=(TYPE_OF_NULLPTR)
	{
		Reset();
		return *this;
	}

	// No temporary is needed here, unlike in the shared pointers: dropping a weak reference never
	// destroys the object, so no user code runs in between.
	TWeakPtr& operator=(const TWeakPtr& InWeakPtr)
	{
		Object = InWeakPtr.Object;
		WeakReferenceCount = InWeakPtr.WeakReferenceCount;
		return *this;
	}

	TWeakPtr& operator=(TWeakPtr&& InWeakPtr)
	{
		// Needed for self-assignment: clearing the source's Object below would otherwise clear
		// this pointer's own.
		if (this != &InWeakPtr)
		{
			Object = InWeakPtr.Object;
			InWeakPtr.Object = nullptr;
			WeakReferenceCount = std::move(InWeakPtr.WeakReferenceCount);
		}
		return *this;
	}

	template <class OtherType, typename = std::enable_if_t<SharedPointerInternals::TIsPointerConvertible<OtherType, ObjectType>>>
	TWeakPtr& operator=(const TWeakPtr<OtherType, Mode>& InWeakPtr)
	{
		Object = InWeakPtr.Object;
		WeakReferenceCount = InWeakPtr.WeakReferenceCount;
		return *this;
	}

	// Replaces the observed object. The weak reference to the previous one is given up, which has
	// no effect on that object's lifetime.
	template <class OtherType, typename = std::enable_if_t<SharedPointerInternals::TIsPointerConvertible<OtherType, ObjectType>>>
	TWeakPtr& operator=(const TSharedRef<OtherType, Mode>& InSharedRef)
	{
		Object = InSharedRef.Object;
		WeakReferenceCount = InSharedRef.SharedReferenceCount;
		return *this;
	}

	template <class OtherType, typename = std::enable_if_t<SharedPointerInternals::TIsPointerConvertible<OtherType, ObjectType>>>
	TWeakPtr& operator=(const TSharedPtr<OtherType, Mode>& InSharedPtr)
	{
		Object = InSharedPtr.Object;
		WeakReferenceCount = InSharedPtr.SharedReferenceCount;
		return *this;
	}

	// A shared pointer to the object, or an empty one if it is gone.
	TSharedPtr<ObjectType, Mode> Pin() const&
	{
		// Building a shared referencer from a weak one succeeds only while the object still has an
		// owner; otherwise it stays empty and so does the result. Pin once and test what comes
		// back. Calling IsValid() first and Pin() later leaves a gap in which another thread may
		// release the last owner.
		return TSharedPtr<ObjectType, Mode>(Object, SharedPointerInternals::FSharedReferencer<Mode>(WeakReferenceCount));
	}

	TSharedPtr<ObjectType, Mode> Pin() &&
	{
		// Pinning has to come before Reset(), which gives up the weak reference that the pin is
		// made from.
		TSharedPtr<ObjectType, Mode> Pinned(Object, SharedPointerInternals::FSharedReferencer<Mode>(WeakReferenceCount));
		Reset();
		return Pinned;
	}

	// True while the object is alive.
	bool IsValid() const
	{
		// Object alone proves nothing, since it keeps its value after the object dies. The
		// controller tells whether an owner remains.
		return Object != nullptr && WeakReferenceCount.IsValid();
	}

	void Reset()
	{
		*this = TWeakPtr();
	}

	// True if the object is alive and at InOtherPtr.
	bool HasSameObject(const void* InOtherPtr) const
	{
		return Pin().Get() == InOtherPtr;
	}

private:
	template <class OtherType, ESPMode OtherMode>
	friend class TWeakPtr;
	template <class OtherType, ESPMode OtherMode>
	friend class TSharedPtr;
	friend struct SharedPointerInternals::FPointerAccess;

	// Still holds the old address after the object is destroyed, so it must not be dereferenced
	// directly; go through Pin(). GetTypeHash relies on it staying unchanged.
	ObjectType* Object;
	SharedPointerInternals::FWeakReferencer<Mode> WeakReferenceCount;
};

// ---------------------------------------------------------------------------------------------
// Casts (the result shares ownership with the source)
// ---------------------------------------------------------------------------------------------

template <class CastToType, class CastFromType, ESPMode Mode>
TSharedRef<CastToType, Mode> StaticCastSharedRef(const TSharedRef<CastFromType, Mode>& InSharedRef)
{
	// Goes through the aliasing constructor, so no second controller is made. static_cast does no
	// run-time check: the caller must know that the object really is a CastToType.
	return TSharedRef<CastToType, Mode>(InSharedRef, static_cast<CastToType*>(&InSharedRef.Get()));
}

template <class CastToType, class CastFromType, ESPMode Mode>
TSharedPtr<CastToType, Mode> StaticCastSharedPtr(const TSharedPtr<CastFromType, Mode>& InSharedPtr)
{
	// An empty pointer casts to an empty pointer.
	return TSharedPtr<CastToType, Mode>(InSharedPtr, static_cast<CastToType*>(InSharedPtr.Get()));
}

template <class CastToType, class CastFromType, ESPMode Mode>
TSharedRef<CastToType, Mode> ConstCastSharedRef(const TSharedRef<CastFromType, Mode>& InSharedRef)
{
	// Removes or adds const on the shared view only. Writing through the result is allowed only if
	// the object itself was not created const.
	return TSharedRef<CastToType, Mode>(InSharedRef, const_cast<CastToType*>(&InSharedRef.Get()));
}

template <class CastToType, class CastFromType, ESPMode Mode>
TSharedPtr<CastToType, Mode> ConstCastSharedPtr(const TSharedPtr<CastFromType, Mode>& InSharedPtr)
{
	return TSharedPtr<CastToType, Mode>(InSharedPtr, const_cast<CastToType*>(InSharedPtr.Get()));
}

// ---------------------------------------------------------------------------------------------
// TSharedFromThis
// ---------------------------------------------------------------------------------------------

// Base for classes whose member functions need a shared reference to their own object. The weak
// self-reference is set when the object is first adopted by a shared pointer (MakeShared,
// MakeShareable, TSharedPtr(new T)); AsShared() before that fails a check.
template <class ObjectType, ESPMode Mode>
class TSharedFromThis
{
public:
	TSharedRef<ObjectType, Mode> AsShared()
	{
		// Pinning yields null before the first owner exists and after the last has gone.
		// AsShared() therefore cannot be used in the object's constructor, nor in its destructor
		// when the last owner's release is what runs it.
		TSharedPtr<ObjectType, Mode> SharedSelf(WeakThis.Pin());
		// Comparing with this catches the unowned case, where the pin is null, and also a
		// self-reference that points at some other object.
		checkf(SharedSelf.Get() == this,
			TEXT("AsShared() was called on an object that is not owned by a shared pointer (make it with MakeShared or MakeShareable first)"));
		// Moves the pinned reference into the result rather than counting a second one and
		// dropping the first.
		return std::move(SharedSelf).ToSharedRef();
	}

	TSharedRef<ObjectType const, Mode> AsShared() const
	{
		// The pinned pointer converts to one to const, so a const member function cannot hand out
		// write access to its object.
		TSharedPtr<ObjectType const, Mode> SharedSelf(WeakThis.Pin());
		checkf(SharedSelf.Get() == this,
			TEXT("AsShared() was called on an object that is not owned by a shared pointer (make it with MakeShared or MakeShareable first)"));
		return std::move(SharedSelf).ToSharedRef();
	}

	// True once a shared pointer owns this object (and until the last one goes).
	bool DoesSharedInstanceExist() const
	{
		return WeakThis.IsValid();
	}

protected:
	TSharedFromThis() = default;

	// Copies are separate objects: the self-reference is not copied.
	TSharedFromThis(const TSharedFromThis&)
	{
	}

	// WeakThis is deliberately left alone: assigning values between two owned objects must not
	// make one hand out references to the other.
	TSharedFromThis& operator=(const TSharedFromThis&)
	{
		return *this;
	}

	// Protected and not virtual: objects cannot be deleted through a pointer to this base, and the
	// base adds no virtual table.
	~TSharedFromThis() = default;

	// A shared reference to ThisPtr as its own type, e.g. SharedThis(this) in a derived class.
	template <class OtherType>
	static TSharedRef<OtherType, Mode> SharedThis(OtherType* ThisPtr)
	{
		// AsShared() returns the type named in the TSharedFromThis base. If FBase derives from
		// TSharedFromThis<FBase>, then SharedThis(this) in FDerived turns that TSharedRef<FBase>
		// into a TSharedRef<FDerived>.
		return StaticCastSharedRef<OtherType>(ThisPtr->AsShared());
	}

	template <class OtherType>
	static TSharedRef<OtherType const, Mode> SharedThis(const OtherType* ThisPtr)
	{
		return StaticCastSharedRef<OtherType const>(ThisPtr->AsShared());
	}

private:
	friend struct SharedPointerInternals::FPointerAccess;

	// Mutable because an object may be adopted through a pointer to const, and its self-reference
	// must be set even then.
	mutable TWeakPtr<ObjectType, Mode> WeakThis;
};

namespace SharedPointerInternals
{
	// The one friend through which the free functions, MakeShared, GetTypeHash and
	// EnableSharedFromThis, reach private members. This keeps those openings out of the public
	// interface.
	struct FPointerAccess
	{
		template <class ObjectType, ESPMode Mode>
		static TSharedRef<ObjectType, Mode> MakeSharedRef(ObjectType* Object, FSharedReferencer<Mode>&& Referencer)
		{
			return TSharedRef<ObjectType, Mode>(Object, std::move(Referencer));
		}

		template <class ObjectType, ESPMode Mode>
		static const void* GetWeakObject(const TWeakPtr<ObjectType, Mode>& WeakPtr)
		{
			// Reads the address without pinning, so it works for dead objects too. It returns
			// const void* because the result is only an address to hash.
			return WeakPtr.Object;
		}

		template <class BaseType, ESPMode Mode, class OtherType>
		static void UpdateWeakThis(const TSharedFromThis<BaseType, Mode>* Shareable, FReferenceControllerBase* Controller, OtherType* Object)
		{
			TWeakPtr<BaseType, Mode>& WeakThis = Shareable->WeakThis;
			// The first owner wins; a later adoption of the same object (a mistake) does not rebind it.
			if (!WeakThis.IsValid())
			{
				// Also reached when an earlier owner has gone but its deleter kept the object: the
				// next adoption then binds to the new controller.
				TWeakPtr<BaseType, Mode> NewWeakThis;
				// The weak pointer stores a non-const BaseType pointer, so const is removed first
				// and the derived-to-base conversion follows implicitly.
				NewWeakThis.Object = const_cast<std::remove_const_t<OtherType>*>(Object);
				NewWeakThis.WeakReferenceCount.ReferenceController = Controller;
				// The controller was assigned directly, which counts nothing. This adds the weak
				// reference that the weak pointer will later release; leaving out either step
				// would unbalance the count.
				TReferenceControllerOps<Mode>::AddWeakReference(Controller);
				// Moving transfers that one weak reference into the object, so it is not counted
				// again.
				WeakThis = std::move(NewWeakThis);
			}
		}
	};

	// Chosen when the object's class derives from TSharedFromThis with the same Mode; BaseType is
	// deduced from that base. The pointer's own type, ObjectType, may be a more derived class.
	template <ESPMode Mode, class ObjectType, class BaseType>
	void EnableSharedFromThis(FReferenceControllerBase* Controller, ObjectType* Object, const TSharedFromThis<BaseType, Mode>* Shareable)
	{
		// An empty TSharedPtr arrives here with both pointers null.
		if (Shareable && Controller)
		{
			FPointerAccess::UpdateWeakThis(Shareable, Controller, Object);
		}
	}
}

// ---------------------------------------------------------------------------------------------
// Construction helpers and casts
// ---------------------------------------------------------------------------------------------

// Wraps a new object for adoption: TSharedRef<T> Ref = MakeShareable(new T);
template <class ObjectType>
SharedPointerInternals::FRawPtrProxy<ObjectType> MakeShareable(ObjectType* InObject)
{
	// The proxy owns nothing yet: an object whose proxy is never adopted is never deleted. Mode is
	// not chosen here but by the shared type that adopts it.
	return SharedPointerInternals::FRawPtrProxy<ObjectType>(InObject);
}

template <class ObjectType, class DeleterType>
SharedPointerInternals::FRawPtrProxyWithDeleter<ObjectType, std::decay_t<DeleterType>> MakeShareable(ObjectType* InObject, DeleterType&& InDeleter)
{
	// The deleter is stored by value, so it may be a local lambda that has gone out of scope by
	// the time the object is destroyed.
	return SharedPointerInternals::FRawPtrProxyWithDeleter<ObjectType, std::decay_t<DeleterType>>(
		InObject, std::decay_t<DeleterType>(std::forward<DeleterType>(InDeleter)));
}

// Makes the object and its reference counts in one allocation.
template <class ObjectType, ESPMode Mode = ESPMode::Fast, typename... ArgTypes>
TSharedRef<ObjectType, Mode> MakeShared(ArgTypes&&... Args)
{
	// The object lives inside the controller. Its destructor runs when the last owner goes, but
	// its memory is held until the last weak pointer goes too, which matters for large objects.
	auto* Controller = new SharedPointerInternals::TIntrusiveReferenceController<ObjectType>(std::forward<ArgTypes>(Args)...);
	ObjectType* const Object = Controller->GetObjectPtr();
	// The object's constructor has already finished, so code that needs AsShared() belongs in a
	// function called after MakeShared returns.
	SharedPointerInternals::EnableSharedFromThis<Mode>(Controller, Object, Object);
	// The referencer takes over the reference that the new controller starts with.
	return SharedPointerInternals::FPointerAccess::MakeSharedRef(Object, SharedPointerInternals::FSharedReferencer<Mode>(Controller));
}

// ---------------------------------------------------------------------------------------------
// Comparisons (by object address) and hashing
// ---------------------------------------------------------------------------------------------

template <class ObjectTypeA, class ObjectTypeB, ESPMode Mode>
bool operator==(const TSharedRef<ObjectTypeA, Mode>& A, const TSharedRef<ObjectTypeB, Mode>& B)
{
	// Compares as raw pointers would, so a Base and a Derived reference to one object are equal
	// even where their addresses differ. References that share a controller but point at different
	// members are not equal.
	return &A.Get() == &B.Get();
}

template <class ObjectTypeA, class ObjectTypeB, ESPMode Mode>
bool operator!=(const TSharedRef<ObjectTypeA, Mode>& A, const TSharedRef<ObjectTypeB, Mode>& B)
{
	return &A.Get() != &B.Get();
}

template <class ObjectTypeA, class ObjectTypeB, ESPMode Mode>
bool operator==(const TSharedPtr<ObjectTypeA, Mode>& A, const TSharedPtr<ObjectTypeB, Mode>& B)
{
	// Two empty pointers are equal.
	return A.Get() == B.Get();
}

template <class ObjectTypeA, class ObjectTypeB, ESPMode Mode>
bool operator!=(const TSharedPtr<ObjectTypeA, Mode>& A, const TSharedPtr<ObjectTypeB, Mode>& B)
{
	return A.Get() != B.Get();
}

template <class ObjectTypeA, class ObjectTypeB, ESPMode Mode>
bool operator==(const TSharedPtr<ObjectTypeA, Mode>& A, const TSharedRef<ObjectTypeB, Mode>& B)
{
	// An empty pointer never equals a reference, which always has an object.
	return A.Get() == &B.Get();
}

template <class ObjectTypeA, class ObjectTypeB, ESPMode Mode>
bool operator!=(const TSharedPtr<ObjectTypeA, Mode>& A, const TSharedRef<ObjectTypeB, Mode>& B)
{
	return A.Get() != &B.Get();
}

template <class ObjectTypeA, class ObjectTypeB, ESPMode Mode>
bool operator==(const TSharedRef<ObjectTypeA, Mode>& A, const TSharedPtr<ObjectTypeB, Mode>& B)
{
	return &A.Get() == B.Get();
}

template <class ObjectTypeA, class ObjectTypeB, ESPMode Mode>
bool operator!=(const TSharedRef<ObjectTypeA, Mode>& A, const TSharedPtr<ObjectTypeB, Mode>& B)
{
	return &A.Get() != B.Get();
}

template <class ObjectType, ESPMode Mode>
bool operator==(const TSharedPtr<ObjectType, Mode>& A, TYPE_OF_NULLPTR)
{
	return !A.IsValid();
}

template <class ObjectType, ESPMode Mode>
bool operator==(TYPE_OF_NULLPTR, const TSharedPtr<ObjectType, Mode>& B)
{
	return !B.IsValid();
}

template <class ObjectType, ESPMode Mode>
bool operator!=(const TSharedPtr<ObjectType, Mode>& A, TYPE_OF_NULLPTR)
{
	return A.IsValid();
}

template <class ObjectType, ESPMode Mode>
bool operator!=(TYPE_OF_NULLPTR, const TSharedPtr<ObjectType, Mode>& B)
{
	return B.IsValid();
}

// Weak pointers compare by the object they currently reach (null once it is gone).
template <class ObjectTypeA, class ObjectTypeB, ESPMode Mode>
bool operator==(const TWeakPtr<ObjectTypeA, Mode>& A, const TWeakPtr<ObjectTypeB, Mode>& B)
{
	// The pinned temporaries last until the comparison is done, so neither object can disappear
	// halfway. Two expired pointers are equal, since both pin to null.
	return A.Pin().Get() == B.Pin().Get();
}

template <class ObjectTypeA, class ObjectTypeB, ESPMode Mode>
bool operator!=(const TWeakPtr<ObjectTypeA, Mode>& A, const TWeakPtr<ObjectTypeB, Mode>& B)
{
	return A.Pin().Get() != B.Pin().Get();
}

template <class ObjectTypeA, class ObjectTypeB, ESPMode Mode>
bool operator==(const TWeakPtr<ObjectTypeA, Mode>& A, const TSharedPtr<ObjectTypeB, Mode>& B)
{
	// An expired weak pointer therefore equals an empty shared pointer, whatever it observed
	// before.
	return A.Pin().Get() == B.Get();
}

template <class ObjectTypeA, class ObjectTypeB, ESPMode Mode>
bool operator!=(const TWeakPtr<ObjectTypeA, Mode>& A, const TSharedPtr<ObjectTypeB, Mode>& B)
{
	return A.Pin().Get() != B.Get();
}

template <class ObjectTypeA, class ObjectTypeB, ESPMode Mode>
bool operator==(const TSharedPtr<ObjectTypeA, Mode>& A, const TWeakPtr<ObjectTypeB, Mode>& B)
{
	return A.Get() == B.Pin().Get();
}

template <class ObjectTypeA, class ObjectTypeB, ESPMode Mode>
bool operator!=(const TSharedPtr<ObjectTypeA, Mode>& A, const TWeakPtr<ObjectTypeB, Mode>& B)
{
	return A.Get() != B.Pin().Get();
}

template <class ObjectType, ESPMode Mode>
bool operator==(const TWeakPtr<ObjectType, Mode>& A, TYPE_OF_NULLPTR)
{
	// True for an expired pointer as well as for one that was never set, so the result can change
	// from false to true without any assignment.
	return !A.IsValid();
}

template <class ObjectType, ESPMode Mode>
bool operator==(TYPE_OF_NULLPTR, const TWeakPtr<ObjectType, Mode>& B)
{
	return !B.IsValid();
}

template <class ObjectType, ESPMode Mode>
bool operator!=(const TWeakPtr<ObjectType, Mode>& A, TYPE_OF_NULLPTR)
{
	return A.IsValid();
}

template <class ObjectType, ESPMode Mode>
bool operator!=(TYPE_OF_NULLPTR, const TWeakPtr<ObjectType, Mode>& B)
{
	return B.IsValid();
}

template <class ObjectType, ESPMode Mode>
uint32 GetTypeHash(const TSharedRef<ObjectType, Mode>& InSharedRef)
{
	// Uses the same address that operator== compares, so equal references of one type hash alike.
	return PointerHash(&InSharedRef.Get());
}

template <class ObjectType, ESPMode Mode>
uint32 GetTypeHash(const TSharedPtr<ObjectType, Mode>& InSharedPtr)
{
	// An empty pointer is accepted and hashes as the null address.
	return PointerHash(InSharedPtr.Get());
}

// Hashes the address the pointer was made from, so the hash does not change when the object dies.
template <class ObjectType, ESPMode Mode>
uint32 GetTypeHash(const TWeakPtr<ObjectType, Mode>& InWeakPtr)
{
	return PointerHash(SharedPointerInternals::FPointerAccess::GetWeakObject(InWeakPtr));
}
