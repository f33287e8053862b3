#include "NiagaraParameterStore.h"

FNiagaraParameterStore::FNiagaraParameterStore() {}

// Defined here so that the virtual table lives in this library.
FNiagaraParameterStore::~FNiagaraParameterStore() {}
