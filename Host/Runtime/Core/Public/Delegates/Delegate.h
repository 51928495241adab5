// Delegates: TDelegate (one target) and TMulticastDelegate (a list), the DECLARE_* macros, and the
// engine's ready-made FSimpleDelegate / FSimpleMulticastDelegate.
//
// Targets: CreateStatic (function), CreateLambda (functor), CreateRaw (method through a raw
// pointer), CreateSP (method of a shared object, weakly held), CreateSPLambda, CreateUObject and
// CreateWeakLambda (UObject-guarded; see Delegates/DelegateWeakObject.h). Payload values follow the
// target, are stored by value and are passed after the call's own arguments.
#pragma once

#include "CoreTypes.h"
#include "Delegates/IDelegateInstance.h"
#include "Delegates/DelegateInstanceInterface.h"
#include "Delegates/DelegateWeakObject.h"
#include "Delegates/DelegateInstancesImpl.h"
#include "Delegates/DelegateSignatureImpl.inl"
#include "Delegates/DelegateCombinations.h"

DECLARE_DELEGATE(FSimpleDelegate);
DECLARE_MULTICAST_DELEGATE(FSimpleMulticastDelegate);
