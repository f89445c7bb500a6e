#include "catalogue/catalogue_cipher.h"

#include "catalogue/sqlite_db.h"

namespace vantorel {

bool keyCatalogue(sqlite3* db, const std::string& password)
{
    // SQLCipher 3 knows neither algorithm pragma and ignores them; its HMAC and KDF are SHA1 already.
    return sqlite3_key(db, password.data(), static_cast<int>(password.size())) == SQLITE_OK
           && execute(db, "PRAGMA cipher_page_size = 1024; PRAGMA kdf_iter = 64000; PRAGMA cipher_use_hmac = ON;"
                          "PRAGMA cipher_hmac_algorithm = HMAC_SHA1; PRAGMA cipher_kdf_algorithm = PBKDF2_HMAC_SHA1");
}

} // namespace vantorel
