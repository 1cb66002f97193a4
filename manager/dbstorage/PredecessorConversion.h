#pragma once

namespace Dbstorage {

class TDBStorageCore;
class TRecordStore;

// Brings the records of an archive written by an older predecessor version up to the current data
// model, step by step, each step only for a container whose data version is older than the step's
// tag (a container that was not in the archive has none and is left alone). Raises nothing: a link
// that points nowhere skips its record.
void ConvertToCurrentModel(TRecordStore& storage);
// The same over the storage's containers.
void ConvertToCurrentModel(TDBStorageCore& storage);

} // namespace Dbstorage
