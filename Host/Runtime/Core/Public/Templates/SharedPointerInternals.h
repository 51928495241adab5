// Reference counting behind TSharedRef, TSharedPtr and TWeakPtr.
//
// Every shared object has one reference controller holding two counts:
//  - the shared count: the number of TSharedRef/TSharedPtr owners; the object is destroyed when it
//    drops to zero;
//  - the weak count: the number of TWeakPtr references plus one on behalf of all shared owners
//    together; the controller itself is freed when it drops to zero, so a weak pointer can always ask
//    whether its object is still alive.
//
// ESPMode::Fast (= NotThreadSafe) updates the counts with plain loads and stores; ESPMode::ThreadSafe
// uses atomic read-modify-write operations, so owners may live on different threads.
#pragma once

#include "CoreTypes.h"

#include <atomic>
#include <new>
#include <type_traits>
#include <utility>

// Thread safety of a shared pointer type.
enum class ESPMode
{
	NotThreadSafe = 0,
	Fast = 0,
	ThreadSafe = 1
};

template <class ObjectType, ESPMode Mode = ESPMode::Fast>
class TSharedRef;
template <class ObjectType, ESPMode Mode = ESPMode::Fast>
class TSharedPtr;
template <class ObjectType, ESPMode Mode = ESPMode::Fast>
class TWeakPtr;
template <class ObjectType, ESPMode Mode = ESPMode::Fast>
class TSharedFromThis;

namespace SharedPointerInternals
{
	class FReferenceControllerBase
	{
	public:
		FReferenceControllerBase() = default;
		FReferenceControllerBase(const FReferenceControllerBase&) = delete;
		FReferenceControllerBase& operator=(const FReferenceControllerBase&) = delete;
		virtual ~FReferenceControllerBase() = default;

		// Destroys the shared object; the controller stays until the weak count reaches zero.
		virtual void DestroyObject() = 0;

		std::atomic<int32> SharedReferenceCount{1};
		std::atomic<int32> WeakReferenceCount{1};
	};

	template <typename ObjectType>
	struct DefaultDeleter
	{
		void operator()(ObjectType* Object) const
		{
			static_assert(sizeof(ObjectType) > 0, "a shared object must be a complete type where it is made shareable");
			delete Object;
		}
	};

	// Controller for an object allocated on its own (MakeShareable, TSharedPtr(new T)).
	template <typename ObjectType, typename DeleterType>
	class TReferenceControllerWithDeleter final : public FReferenceControllerBase
	{
	public:
		TReferenceControllerWithDeleter(ObjectType* InObject, DeleterType&& InDeleter)
			: Object(InObject)
			, Deleter(std::move(InDeleter))
		{
		}

		virtual void DestroyObject() override
		{
			Deleter(Object);
		}

	private:
		ObjectType* Object;
		DeleterType Deleter;
	};

	// Controller that holds the object in the same allocation (MakeShared).
	template <typename ObjectType>
	class TIntrusiveReferenceController final : public FReferenceControllerBase
	{
	public:
		template <typename... ArgTypes>
		explicit TIntrusiveReferenceController(ArgTypes&&... Args)
		{
			if constexpr (std::is_constructible_v<ObjectType, ArgTypes&&...>)
			{
				::new (static_cast<void*>(Storage)) ObjectType(std::forward<ArgTypes>(Args)...);
			}
			else
			{
				// Aggregates: MakeShared<FPoint>(1, 2).
				::new (static_cast<void*>(Storage)) ObjectType{std::forward<ArgTypes>(Args)...};
			}
		}

		ObjectType* GetObjectPtr()
		{
			return std::launder(reinterpret_cast<ObjectType*>(Storage));
		}

		virtual void DestroyObject() override
		{
			GetObjectPtr()->~ObjectType();
		}

	private:
		alignas(ObjectType) unsigned char Storage[sizeof(ObjectType)];
	};

	template <ESPMode Mode>
	struct TReferenceControllerOps;

	template <>
	struct TReferenceControllerOps<ESPMode::NotThreadSafe>
	{
		static int32 GetSharedReferenceCount(const FReferenceControllerBase* Controller)
		{
			return Controller->SharedReferenceCount.load(std::memory_order_relaxed);
		}

		static void AddSharedReference(FReferenceControllerBase* Controller)
		{
			Controller->SharedReferenceCount.store(GetSharedReferenceCount(Controller) + 1, std::memory_order_relaxed);
		}

		// Adds a shared reference unless the object is already gone (TWeakPtr::Pin).
		static bool ConditionallyAddSharedReference(FReferenceControllerBase* Controller)
		{
			const int32 Count = GetSharedReferenceCount(Controller);
			if (Count == 0)
			{
				return false;
			}
			Controller->SharedReferenceCount.store(Count + 1, std::memory_order_relaxed);
			return true;
		}

		static void ReleaseSharedReference(FReferenceControllerBase* Controller)
		{
			const int32 Count = GetSharedReferenceCount(Controller) - 1;
			Controller->SharedReferenceCount.store(Count, std::memory_order_relaxed);
			if (Count == 0)
			{
				Controller->DestroyObject();
				ReleaseWeakReference(Controller);
			}
		}

		static void AddWeakReference(FReferenceControllerBase* Controller)
		{
			Controller->WeakReferenceCount.store(
				Controller->WeakReferenceCount.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
		}

		static void ReleaseWeakReference(FReferenceControllerBase* Controller)
		{
			const int32 Count = Controller->WeakReferenceCount.load(std::memory_order_relaxed) - 1;
			Controller->WeakReferenceCount.store(Count, std::memory_order_relaxed);
			if (Count == 0)
			{
				delete Controller;
			}
		}
	};

	template <>
	struct TReferenceControllerOps<ESPMode::ThreadSafe>
	{
		static int32 GetSharedReferenceCount(const FReferenceControllerBase* Controller)
		{
			return Controller->SharedReferenceCount.load(std::memory_order_acquire);
		}

		static void AddSharedReference(FReferenceControllerBase* Controller)
		{
			Controller->SharedReferenceCount.fetch_add(1, std::memory_order_relaxed);
		}

		static bool ConditionallyAddSharedReference(FReferenceControllerBase* Controller)
		{
			int32 Count = Controller->SharedReferenceCount.load(std::memory_order_relaxed);
			do
			{
				if (Count == 0)
				{
					return false;
				}
			} while (!Controller->SharedReferenceCount.compare_exchange_weak(
				Count, Count + 1, std::memory_order_acq_rel, std::memory_order_relaxed));
			return true;
		}

		static void ReleaseSharedReference(FReferenceControllerBase* Controller)
		{
			if (Controller->SharedReferenceCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
			{
				Controller->DestroyObject();
				ReleaseWeakReference(Controller);
			}
		}

		static void AddWeakReference(FReferenceControllerBase* Controller)
		{
			Controller->WeakReferenceCount.fetch_add(1, std::memory_order_relaxed);
		}

		static void ReleaseWeakReference(FReferenceControllerBase* Controller)
		{
			if (Controller->WeakReferenceCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
			{
				delete Controller;
			}
		}
	};

	template <ESPMode Mode>
	class FWeakReferencer;

	// One shared reference to a controller (or none).
	template <ESPMode Mode>
	class FSharedReferencer
	{
		using FOps = TReferenceControllerOps<Mode>;

	public:
		FSharedReferencer()
			: ReferenceController(nullptr)
		{
		}

		// Adopts the reference a new controller starts with.
		explicit FSharedReferencer(FReferenceControllerBase* InReferenceController)
			: ReferenceController(InReferenceController)
		{
		}

		FSharedReferencer(const FSharedReferencer& Other)
			: ReferenceController(Other.ReferenceController)
		{
			if (ReferenceController)
			{
				FOps::AddSharedReference(ReferenceController);
			}
		}

		FSharedReferencer(FSharedReferencer&& Other)
			: ReferenceController(Other.ReferenceController)
		{
			Other.ReferenceController = nullptr;
		}

		// Shares the object of a weak reference if it still lives; empty otherwise.
		explicit FSharedReferencer(const FWeakReferencer<Mode>& InWeakReference)
			: ReferenceController(InWeakReference.ReferenceController)
		{
			if (ReferenceController && !FOps::ConditionallyAddSharedReference(ReferenceController))
			{
				ReferenceController = nullptr;
			}
		}

		~FSharedReferencer()
		{
			if (ReferenceController)
			{
				FOps::ReleaseSharedReference(ReferenceController);
			}
		}

		FSharedReferencer& operator=(const FSharedReferencer& Other)
		{
			FReferenceControllerBase* const NewController = Other.ReferenceController;
			if (NewController != ReferenceController)
			{
				if (NewController)
				{
					FOps::AddSharedReference(NewController);
				}
				// Release last: destroying the old object may touch this referencer's owner.
				FReferenceControllerBase* const OldController = ReferenceController;
				ReferenceController = NewController;
				if (OldController)
				{
					FOps::ReleaseSharedReference(OldController);
				}
			}
			return *this;
		}

		FSharedReferencer& operator=(FSharedReferencer&& Other)
		{
			if (this != &Other)
			{
				FReferenceControllerBase* const OldController = ReferenceController;
				ReferenceController = Other.ReferenceController;
				Other.ReferenceController = nullptr;
				if (OldController)
				{
					FOps::ReleaseSharedReference(OldController);
				}
			}
			return *this;
		}

		bool IsValid() const
		{
			return ReferenceController != nullptr;
		}

		int32 GetSharedReferenceCount() const
		{
			return ReferenceController ? FOps::GetSharedReferenceCount(ReferenceController) : 0;
		}

		bool IsUnique() const
		{
			return GetSharedReferenceCount() == 1;
		}

		FReferenceControllerBase* ReferenceController;
	};

	// One weak reference to a controller (or none).
	template <ESPMode Mode>
	class FWeakReferencer
	{
		using FOps = TReferenceControllerOps<Mode>;

	public:
		FWeakReferencer()
			: ReferenceController(nullptr)
		{
		}

		FWeakReferencer(const FWeakReferencer& Other)
			: ReferenceController(Other.ReferenceController)
		{
			if (ReferenceController)
			{
				FOps::AddWeakReference(ReferenceController);
			}
		}

		FWeakReferencer(FWeakReferencer&& Other)
			: ReferenceController(Other.ReferenceController)
		{
			Other.ReferenceController = nullptr;
		}

		FWeakReferencer(const FSharedReferencer<Mode>& InSharedReference)
			: ReferenceController(InSharedReference.ReferenceController)
		{
			if (ReferenceController)
			{
				FOps::AddWeakReference(ReferenceController);
			}
		}

		~FWeakReferencer()
		{
			if (ReferenceController)
			{
				FOps::ReleaseWeakReference(ReferenceController);
			}
		}

		FWeakReferencer& operator=(const FWeakReferencer& Other)
		{
			Assign(Other.ReferenceController);
			return *this;
		}

		FWeakReferencer& operator=(FWeakReferencer&& Other)
		{
			if (this != &Other)
			{
				FReferenceControllerBase* const OldController = ReferenceController;
				ReferenceController = Other.ReferenceController;
				Other.ReferenceController = nullptr;
				if (OldController)
				{
					FOps::ReleaseWeakReference(OldController);
				}
			}
			return *this;
		}

		FWeakReferencer& operator=(const FSharedReferencer<Mode>& InSharedReference)
		{
			Assign(InSharedReference.ReferenceController);
			return *this;
		}

		// True while the object is alive.
		bool IsValid() const
		{
			return ReferenceController != nullptr && FOps::GetSharedReferenceCount(ReferenceController) > 0;
		}

		FReferenceControllerBase* ReferenceController;

	private:
		void Assign(FReferenceControllerBase* NewController)
		{
			if (NewController != ReferenceController)
			{
				if (NewController)
				{
					FOps::AddWeakReference(NewController);
				}
				FReferenceControllerBase* const OldController = ReferenceController;
				ReferenceController = NewController;
				if (OldController)
				{
					FOps::ReleaseWeakReference(OldController);
				}
			}
		}
	};

	// What MakeShareable returns: a raw pointer waiting to be adopted by a TSharedRef or TSharedPtr.
	template <class ObjectType>
	struct FRawPtrProxy
	{
		ObjectType* Object;

		explicit FRawPtrProxy(ObjectType* InObject)
			: Object(InObject)
		{
		}
	};

	template <class ObjectType, class DeleterType>
	struct FRawPtrProxyWithDeleter
	{
		ObjectType* Object;
		DeleterType Deleter;

		FRawPtrProxyWithDeleter(ObjectType* InObject, DeleterType&& InDeleter)
			: Object(InObject)
			, Deleter(std::move(InDeleter))
		{
		}
	};

	template <class ObjectType>
	FReferenceControllerBase* NewDefaultReferenceController(ObjectType* Object)
	{
		return new TReferenceControllerWithDeleter<ObjectType, DefaultDeleter<ObjectType>>(Object, DefaultDeleter<ObjectType>());
	}

	template <class ObjectType, class DeleterType>
	FReferenceControllerBase* NewCustomReferenceController(ObjectType* Object, DeleterType&& Deleter)
	{
		using FDeleter = std::decay_t<DeleterType>;
		return new TReferenceControllerWithDeleter<ObjectType, FDeleter>(Object, FDeleter(std::forward<DeleterType>(Deleter)));
	}

	// The helpers' way into the pointer classes' internals (MakeShared, TSharedFromThis, hashing).
	struct FPointerAccess;

	// Called whenever a new owner adopts an object: if the object derives from TSharedFromThis (with
	// the same mode), its weak self-reference is set, which makes AsShared() work.
	template <ESPMode Mode, class ObjectType, class BaseType>
	void EnableSharedFromThis(FReferenceControllerBase* Controller, ObjectType* Object, const TSharedFromThis<BaseType, Mode>* Shareable);

	template <ESPMode Mode>
	inline void EnableSharedFromThis(...)
	{
	}

	// The mode of a TSharedRef type (used by factories that receive AsShared()'s result).
	template <class SharedRefType>
	struct TSharedRefMode;

	template <class ObjectType, ESPMode Mode>
	struct TSharedRefMode<TSharedRef<ObjectType, Mode>>
	{
		static constexpr ESPMode Value = Mode;
	};
}
