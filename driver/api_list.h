// The driver library's 205 entry points, family by family, one line each:
//
//   QEWL_ENTRY(ReturnType, Name, (parameter declarations), (argument names),
//              FailureValue)
//
// ReturnType and the parameters give the prototype (C linkage, bound by the
// exported Name). The argument names repeat the parameters in order, for
// definitions that forward a call. FailureValue is what a call through an
// unbound slot returns: a value every caller reads as a failed call, or for
// value queries the neutral value that does least harm; void() for the one
// entry point without a result.
//
// The includer defines QEWL_ENTRY before including this file and undefines
// it afterwards; driver/api_types.h declares every type used here. This file
// has no include guard on purpose.
//
// Buffers are the caller's. Where a line names a size, the library writes at
// most that many bytes. Value queries that some callers read as the result
// and others through a pointer (wireless mode, ad hoc mode, WPS flag) return
// the value and also store it through the pointer when it is not null.

// Life cycle, environment and user rights.
QEWL_ENTRY(std::int32_t, QEWL_Initial, (const char* pAppName, plat::Hwnd hWnd), (pAppName, hWnd), 0)
QEWL_ENTRY(std::int32_t, QEWL_DeInitial, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_Release, (), (), 0)
// *pSelection is preset to 1. 1 = nothing to do; any other result makes the caller act on
// *pSelection (hand the adapter over or take it back), so an unbound slot answers 1.
QEWL_ENTRY(std::int32_t, QEWL_RunOnceInitConfigTool, (std::int32_t* pSelection), (pSelection), 1)
QEWL_ENTRY(std::int32_t, QEWL_RunOnceInitConfigTxBurst, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_QueryInitState, (std::int32_t* pState), (pState), 0)
QEWL_ENTRY(std::int32_t, QEWL_GetWinOS, (), (), 10)
QEWL_ENTRY(std::int32_t, QEWL_IsWow64, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_DetectUserAdmin, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_DetectMoreThanOneUser, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_IsAllowStandardUserSetAdvance, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_IsAllowStandardUserSetProfile, (), (), 0)
// 2 = the operating system's configuration service manages the adapter.
QEWL_ENTRY(std::int32_t, QEWL_IsZeroConfig, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_CheckMSConfigService, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_IsWpaCapable, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_IsEapHostInstalled, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_SetQeUIConfigMethod, (std::int32_t nMethod), (nMethod), 0)

// Adapter identity and capabilities.
// pBuffer: a 32-bit count and nCount adapter records; -10 stores the needed count in the first word.
QEWL_ENTRY(std::int32_t, QEWL_GetAvailableAdapters, (void* pBuffer, std::int32_t nCount), (pBuffer, nCount), 0)
QEWL_ENTRY(std::int32_t, QEWL_AdapterSelect, (const ADAPTER_RECORD* pAdapter, QS_CALLBACK pCallback, plat::Hwnd hWnd), (pAdapter, pCallback, hWnd), 0)
QEWL_ENTRY(std::int32_t, QEWL_IsDeviceExist, (const ADAPTER_RECORD* pAdapter), (pAdapter), 0)
QEWL_ENTRY(std::int32_t, QEWL_DevEnable, (const ADAPTER_RECORD* pAdapter, std::int32_t bEnable), (pAdapter, bEnable), 0)
QEWL_ENTRY(std::int32_t, QEWL_GetCurrentDeviceModel, (std::int32_t* pModel), (pModel), 0)
QEWL_ENTRY(std::int32_t, QEWL_ReadDriverDesc, (char* pBuffer, std::int32_t nBufferSize), (pBuffer, nBufferSize), 0)
// 260 bytes: the driver file name relative to the system directory.
QEWL_ENTRY(std::int32_t, QEWL_ReadDriverName, (char* pBuffer), (pBuffer), 0)
// 260 bytes.
QEWL_ENTRY(std::int32_t, QEWL_ReadDriverPath, (char* pBuffer), (pBuffer), 0)
// 256 bytes: the adapter's GUID text.
QEWL_ENTRY(std::int32_t, QEWL_ReadNetCfgInstanceID, (char* pBuffer), (pBuffer), 0)
// 6 bytes each.
QEWL_ENTRY(std::int32_t, QEWL_QueryMacAddrs, (std::uint8_t* pMacAddress), (pMacAddress), 0)
QEWL_ENTRY(std::int32_t, QEWL_QueryCurrAddress, (std::uint8_t* pMacAddress), (pMacAddress), 0)
// Version bytes 0 and 1 in the word's low bytes; EEPROM success is a non-zero low byte of the result.
QEWL_ENTRY(std::int32_t, QEWL_QueryFWVersion, (std::uint32_t* pVersion), (pVersion), 0)
QEWL_ENTRY(std::int32_t, QEWL_QueryEEPROMVersion, (std::uint32_t* pVersion), (pVersion), 0)
QEWL_ENTRY(std::int32_t, QEWL_QueryHWReg, (std::uint32_t nOffset, std::uint32_t* pValue), (nOffset, pValue), 0)
QEWL_ENTRY(std::int32_t, QEWL_Is80211ASupport, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_Is80211NSupport, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_IsSupportAPMode, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_IsWAPISupported, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_QueryNetworkTypeSupport, (std::uint32_t* pNetworkTypes), (pNetworkTypes), 0)

// Raw driver requests and registry.
// pBytesWritten may be null.
QEWL_ENTRY(std::int32_t, QEWL_OIDQueryInfo, (std::uint32_t nOid, void* pBuffer, std::uint32_t nLength, std::uint32_t* pBytesWritten), (nOid, pBuffer, nLength, pBytesWritten), 0)
QEWL_ENTRY(std::int32_t, QEWL_OIDSetInfo, (std::uint32_t nOid, const void* pBuffer, std::uint32_t nLength), (nOid, pBuffer, nLength), 0)
// Bit 0: a WEP decryption error was seen.
QEWL_ENTRY(std::int32_t, QEWL_QueryPrivateMsg, (std::uint32_t* pMessage), (pMessage), 0)
QEWL_ENTRY(std::int32_t, QEWL_WriteRegValue, (const char* pName, std::uint32_t nType, const void* pData, std::uint32_t nLength), (pName, nType, pData, nLength), 0)

// Radio and operating mode.
QEWL_ENTRY(std::int32_t, QEWL_ReadRadioStatus, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_SetAndWriteRadioState, (std::int32_t nState), (nState), 0)
QEWL_ENTRY(std::int32_t, QEWL_QueryHWAndSWRadioState, (std::int32_t* pHwState, std::int32_t* pSwState), (pHwState, pSwState), 0)
QEWL_ENTRY(std::int32_t, QEWL_WlanQueryRadioState, (std::int32_t* pHwState, std::int32_t* pSwState), (pHwState, pSwState), 0)
// 0 station, 1 access point, 2 access point and client.
QEWL_ENTRY(std::int32_t, QEWL_QueryOPMode, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_ReadOpMode, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_SetAndWriteOPMode, (std::int32_t nMode), (nMode), 0)

// Status, scanning and link.
QEWL_ENTRY(std::int32_t, QEWL_QueryWLANStatus, (WLAN_STATUS* pStatus, WLAN_STATUS_SELECTOR selector), (pStatus, selector), 0)
// pCallback may be null.
QEWL_ENTRY(std::int32_t, QEWL_SiteSurveyScan, (SITE_SURVEY_CALLBACK pCallback), (pCallback), 0)
// *pSize in: bytes the caller offers; -10 stores the size needed.
QEWL_ENTRY(std::int32_t, QEWL_SiteSurveyQuery, (void* pTable, std::uint32_t* pSize), (pTable, pSize), 0)
QEWL_ENTRY(std::int32_t, QEWL_FlushBSSIDList, (std::int32_t nPhyModeFrom, std::int32_t nPhyModeTo), (nPhyModeFrom, nPhyModeTo), 0)
QEWL_ENTRY(std::int32_t, QEWL_CheckBssidRepositTime, (), (), 0)
// pEntry: the fixed part followed by its information elements.
QEWL_ENTRY(std::int32_t, QEWL_ParseInfoElement, (const BSS_ENTRY* pEntry, PARSED_IE* pParsed), (pEntry, pParsed), 0)
QEWL_ENTRY(std::int32_t, QEWL_RssiToPercent, (std::int32_t nRssi), (nRssi), 0)
QEWL_ENTRY(std::int32_t, QEWL_ChannelToFrequency, (std::int32_t nChannel), (nChannel), 0)
// -1 when the frequency (kHz) is not a channel.
QEWL_ENTRY(std::int32_t, QEWL_FrequencyToChannel, (std::uint32_t nFrequency), (nFrequency), -1)
// *pCount in: capacity of pChannels (one channel number per byte); out: channels stored.
QEWL_ENTRY(std::int32_t, QEWL_GetAvailableChannels, (std::int32_t nNetworkType, std::int32_t nPhyMode, std::int32_t nAdHocMode, std::uint8_t* pChannels, std::int32_t* pCount, std::int32_t nOption), (nNetworkType, nPhyMode, nAdHocMode, pChannels, pCount, nOption), 0)
QEWL_ENTRY(std::int32_t, QEWL_QueryAPIPAddress, (AP_ADDRESS* pAddress), (pAddress), 0)
QEWL_ENTRY(std::int32_t, QEWL_RenewIPAddr, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_ResetCounter, (), (), 0)
// 4 address bytes in dotted order; text of 16 bytes.
QEWL_ENTRY(std::int32_t, QEWL_IPDataToStr, (const std::uint8_t* pIpData, char* pText), (pIpData, pText), 0)
QEWL_ENTRY(std::int32_t, QEWL_StrToIPData, (const char* pText, std::uint8_t* pIpData), (pText, pIpData), 0)
QEWL_ENTRY(std::int32_t, QEWL_GetWAPIProgress, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_IsWAPIConnecting, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_QueryCCXInfo, (CCX2_CONTROL* pCcx), (pCcx), 0)

// Connection control.
QEWL_ENTRY(std::int32_t, QEWL_SetSSID, (QN_802_11_SSID ssid), (ssid), 0)
// 6 bytes.
QEWL_ENTRY(std::int32_t, QEWL_SetBSSID, (const std::uint8_t* pBssid), (pBssid), 0)
QEWL_ENTRY(std::int32_t, QEWL_SetWEPKey, (const WLANPROFILE* pProfile), (pProfile), 0)
QEWL_ENTRY(std::int32_t, QEWL_SetAuthMode, (std::int32_t nAuthMode), (nAuthMode), 0)
QEWL_ENTRY(std::int32_t, QEWL_SetWLANProfile, (const WLANPROFILE* pProfile), (pProfile), 0)
QEWL_ENTRY(std::int32_t, QEWL_Disassociate, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_StopAuth, (), (), 0)
// Network type, authentication and cipher as the three conversions give them.
QEWL_ENTRY(std::int32_t, QEWL_WlanConnect, (const char* pProfileName, std::int32_t nNetworkType, QN_802_11_SSID ssid, std::uint32_t nConnectMode, std::int32_t nAuthType, std::int32_t nCipherType), (pProfileName, nNetworkType, ssid, nConnectMode, nAuthType, nCipherType), 0)
QEWL_ENTRY(std::int32_t, QEWL_WlanDisconnect, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_ResetToDefaultConnecctionSetting, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_BackupStationSetting, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_CopyProfileToCurrentSetting, (const char* pProfileName), (pProfileName), 0)
// 128 bytes each.
QEWL_ENTRY(std::int32_t, QEWL_WriteIDnPasswd, (const char* pIdentity, const char* pPassword), (pIdentity, pPassword), 0)
QEWL_ENTRY(std::int32_t, QEWL_WriteDomainName, (const char* pDomain), (pDomain), 0)
QEWL_ENTRY(std::int32_t, QEWL_WriteProfileForConnect, (const WLANPROFILE* pProfile), (pProfile), 0)
QEWL_ENTRY(std::int32_t, QEWL_SetWAPIMode, (std::int32_t nMode), (nMode), 0)

// Stored profiles; names are 128-byte texts.
// pProfiles null: *pCount receives the count; otherwise *pCount records are filled.
QEWL_ENTRY(std::int32_t, QEWL_ReadProfileList, (WLANPROFILE* pProfiles, std::int32_t* pCount), (pProfiles, pCount), 0)
QEWL_ENTRY(std::int32_t, QEWL_ReadProfileData, (WLANPROFILE* pProfile, const char* pProfileName), (pProfile, pProfileName), 0)
QEWL_ENTRY(std::int32_t, QEWL_WriteProfile, (const char* pOldProfileName, const WLANPROFILE* pProfile), (pOldProfileName, pProfile), 0)
QEWL_ENTRY(std::int32_t, QEWL_DeleteProfile, (const char* pProfileName, std::int32_t bCurrentSsid), (pProfileName, bCurrentSsid), 0)
QEWL_ENTRY(std::int32_t, QEWL_ReadActiveProfileName, (char* pProfileName), (pProfileName), 0)
QEWL_ENTRY(std::int32_t, QEWL_GetNextProfileID, (char* pProfileId), (pProfileId), 0)
// 0 taken, 3 unusable, any other value free.
QEWL_ENTRY(std::int32_t, QEWL_IsDuplicateProfileID, (std::int32_t nProfileId), (nProfileId), 0)
QEWL_ENTRY(std::int32_t, QEWL_CheckDuplicatedProfileName, (const char* pProfileName), (pProfileName), QEWL_ERROR_PROFILE_EXISTS)
QEWL_ENTRY(std::int32_t, QEWL_WriteProfileID, (const char* pProfileName, std::int32_t nProfileId), (pProfileName, nProfileId), 0)
QEWL_ENTRY(std::int32_t, QEWL_ImportProfile, (const char* pFilePath), (pFilePath), QEWL_ERROR_PROFILE_NONE)
QEWL_ENTRY(std::int32_t, QEWL_ExportProfile, (const char* pProfileName, const char* pFilePath), (pProfileName, pFilePath), 0)
QEWL_ENTRY(std::int32_t, QEWL_PasswordHash, (const char* pPassword, std::uint8_t* pHash, std::int32_t nHashSize), (pPassword, pHash, nHashSize), 0)

// Native WLAN profiles and messages.
QEWL_ENTRY(std::int32_t, QEWL_WlanDeleteAllWindowsProfiles, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_WlanDeleteAllQentraWindowsProfiles, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_WlanDeleteWindowsProfile, (const char* pProfileName), (pProfileName), 0)
// The SSID as text, 64 bytes; 0 = no such native profile.
QEWL_ENTRY(std::int32_t, QEWL_WlanIsWindowsProfileExist, (const char* pSsid), (pSsid), 0)
QEWL_ENTRY(std::int32_t, QEWL_WlanIsAdhocSupportWPA2AES, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_WlanConvertNdis2Dot11AuthType, (std::int32_t nAuthMode), (nAuthMode), -1)
QEWL_ENTRY(std::int32_t, QEWL_WlanConvertNdis2Dot11EncryptType, (std::int32_t nEncryptStatus), (nEncryptStatus), -1)
QEWL_ENTRY(std::int32_t, QEWL_WlanConvertNdis2Dot11NetworkType, (std::int32_t nNetworkType), (nNetworkType), -1)
QEWL_ENTRY(std::int32_t, QEWL_WlanConvertDot112NdisAuthType, (std::int32_t nAuthType), (nAuthType), -1)
QEWL_ENTRY(std::int32_t, QEWL_WlanConvertDot112NdisEncryptType, (std::int32_t nCipherType), (nCipherType), -1)
QEWL_ENTRY(std::int32_t, QEWL_WlanConvertDot112NdisNetworkType, (std::int32_t nNetworkType), (nNetworkType), -1)
// Fills the EAP configuration blob of pProfile, or of the stored profile pProfileName when pProfile is null.
QEWL_ENTRY(std::int32_t, QEWL_StartEapHostPeerInvokeConfigUI, (const char* pProfileName, WLANPROFILE* pProfile, std::uint32_t nFlags), (pProfileName, pProfile, nFlags), 0)
QEWL_ENTRY(std::int32_t, QEWL_WlanBuildIHVMessage, (std::uint32_t nCode, char* pBuffer, std::int32_t nBufferSize), (nCode, pBuffer, nBufferSize), 0)
QEWL_ENTRY(std::int32_t, QEWL_WlanSendClientAbort, (), (), 0)
// The SSID as NUL-terminated UTF-16 text.
QEWL_ENTRY(std::int32_t, QEWL_WlanSendS64Start, (const char16_t* pSsid), (pSsid), 0)
// The key (128 bytes) is the SSID text on newer systems, the profile name on older ones; 1 = yes.
QEWL_ENTRY(std::int32_t, QEWL_WlanIsCCXDiagnosticProfile, (const char* pKey), (pKey), 0)

// Certificates and EAP-FAST.
// pStoreName "MY" or "ROOT"; pEntries null: *pCount receives the count.
QEWL_ENTRY(std::int32_t, QEWL_EnumCert, (const char* pStoreName, CERT_ENTRY* pEntries, std::int32_t* pCount), (pStoreName, pEntries, pCount), 0)
QEWL_ENTRY(void, QEWL_FreeCertArray, (CERT_ENTRY* pEntries, std::int32_t nCount), (pEntries, nCount), void())
// Up to 32 entries; non-zero = failure.
QEWL_ENTRY(std::int32_t, QEWL_EnumSystemCertificate, (std::int32_t* pCount, WAPI_CERT_ENTRY* pEntries), (pCount, pEntries), -1)
QEWL_ENTRY(std::int32_t, QEWL_DeleteCertificate, (std::int32_t nIndex), (nIndex), -1)
// pCertificateData: the data of a store entry.
QEWL_ENTRY(std::int32_t, QEWL_GetCertificateManagerParam, (const std::uint8_t* pCertificateData, CERT_PARAM_TEXT* pOut1, CERT_PARAM_TEXT* pSubject, CERT_PARAM_TEXT* pIssuer, CERT_PARAM_TEXT* pOut2, CERT_PARAM_TEXT* pValidFrom, CERT_PARAM_TEXT* pValidTo), (pCertificateData, pOut1, pSubject, pIssuer, pOut2, pValidFrom, pValidTo), -1)
QEWL_ENTRY(std::int32_t, QEWL_Read8021XCert, (const QN_BLOB_KEY* pCertKey, CERT_ENTRY* pEntry), (pCertKey, pEntry), 0)
// pBuffer 260 bytes; non-zero = failure.
QEWL_ENTRY(std::int32_t, QEWL_LoadX509UserCertificate, (const char* pFilePath, WAPI_CERT_RECORD* pRecord, char* pBuffer), (pFilePath, pRecord, pBuffer), -1)
QEWL_ENTRY(std::int32_t, QEWL_LoadX509ASCertificate, (const char* pFilePath, WAPI_CERT_RECORD* pRecord, char* pBuffer), (pFilePath, pRecord, pBuffer), -1)
QEWL_ENTRY(std::int32_t, QEWL_SetupX509UserCertificate, (const char* pFilePath, WAPI_CERT_RECORD* pRecord, char* pBuffer), (pFilePath, pRecord, pBuffer), -1)
QEWL_ENTRY(std::int32_t, QEWL_SetupX509ASCertificate, (const char* pFilePath, WAPI_CERT_RECORD* pRecord, char* pBuffer), (pFilePath, pRecord, pBuffer), -1)
QEWL_ENTRY(std::int32_t, QEWL_FastPacLoad, (char* pFilePath, std::int32_t nFilePathSize, const char* pIdentity, std::int32_t nOption), (pFilePath, nFilePathSize, pIdentity, nOption), 0)
// The PAC path (256 bytes) and authority identifier (128 bytes) as last reported.
QEWL_ENTRY(std::int32_t, QEWL_FastPacSave, (const PAC_RECORD* pPac, const char* pFilePath, const char* pAuthorityId), (pPac, pFilePath, pAuthorityId), 0)
// pEntries null: *pCount receives the count (at most 50).
QEWL_ENTRY(std::int32_t, QEWL_ReadPACList, (PAC_ENTRY* pEntries, std::int32_t* pCount, const char* pProfileName), (pEntries, pCount, pProfileName), 0)
QEWL_ENTRY(std::int32_t, QEWL_WritePACList, (const PAC_ENTRY* pEntries, std::int32_t nCount, const char* pProfileName), (pEntries, nCount, pProfileName), 0)

// Advanced radio settings.
QEWL_ENTRY(std::int32_t, QEWL_ReadAdvanceCfgData, (ADVANCE_CONFIG_DATA* pConfig), (pConfig), 0)
QEWL_ENTRY(std::int32_t, QEWL_WriteAdvanceCfgData, (ADVANCE_CONFIG_DATA config), (config), 0)
QEWL_ENTRY(std::int32_t, QEWL_SetAdvanceSetting, (ADVANCE_OID oid), (oid), 0)
// 1 when a stored record was read.
QEWL_ENTRY(std::int32_t, QEWL_ReadConfigData, (ADVANCE_CONFIG_DATA* pConfig), (pConfig), 0)
QEWL_ENTRY(std::int32_t, QEWL_QuerySTAConfig, (QN_802_11_STA_CONFIG* pConfig), (pConfig), 0)
QEWL_ENTRY(std::int32_t, QEWL_SetSTAConfig, (QN_802_11_STA_CONFIG config), (config), 0)
// Returns the wireless mode code; pMode may be null.
QEWL_ENTRY(std::int32_t, QEWL_QueryWirelessMode, (std::int32_t* pMode), (pMode), 0)
QEWL_ENTRY(std::int32_t, QEWL_SetPhyMode, (std::int32_t nMode), (nMode), 0)
// Returns the ad hoc mode; pAdHocMode may be null.
QEWL_ENTRY(std::int32_t, QEWL_ConvertPhyModeToAdHocMode, (std::int32_t nMode, std::int32_t* pAdHocMode), (nMode, pAdHocMode), 0)
QEWL_ENTRY(std::int32_t, QEWL_QueryHTPhyMode, (HT_PHY_MODE* pHtPhyMode), (pHtPhyMode), 0)
QEWL_ENTRY(std::int32_t, QEWL_SetHTPhyMode, (HT_PHY_MODE htPhyMode), (htPhyMode), 0)
QEWL_ENTRY(std::int32_t, QEWL_SetTXRate, (std::int32_t nTxRate), (nTxRate), 0)
QEWL_ENTRY(std::int32_t, QEWL_SetDesiredRate, (QN_802_11_TX_RATES rates), (rates), 0)
// *pCountryRegion: the packed country-region word.
QEWL_ENTRY(std::int32_t, QEWL_QueryCountryRegion, (std::uint32_t* pCountryRegion, std::int32_t* pSelectable5GHz, std::int32_t* pSelectable24GHz), (pCountryRegion, pSelectable5GHz, pSelectable24GHz), 0)
QEWL_ENTRY(std::int32_t, QEWL_SetCountryRegion, (std::uint32_t nCountryRegion), (nCountryRegion), 0)
QEWL_ENTRY(std::int32_t, QEWL_VerifyCountryRegion, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_GetMaxCountryRegion, (std::int32_t* pMax24GHz, std::int32_t* pMax5GHz), (pMax24GHz, pMax5GHz), 0)
QEWL_ENTRY(std::int32_t, QEWL_CheckIEEE80211H, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_CheckAdhoc5GDisable, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_CheckIfAllowBW40InABand, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_CheckIfAllowBW40InBGBand, (), (), 0)
// 0 CAM, 1 PSM.
QEWL_ENTRY(std::int32_t, QEWL_ReadPSMode, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_SetReloadDefault, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_ReadCCX2Cont, (CCX2_CONTROL* pCcx), (pCcx), 0)
QEWL_ENTRY(std::int32_t, QEWL_SetCCXInfo, (std::int32_t bEnableFastRoaming, CCX2_CONTROL ccx), (bEnableFastRoaming, ccx), 0)

// Block Ack.
QEWL_ENTRY(std::int32_t, QEWL_QueryBACap, (BA_CAPABILITY* pCapability), (pCapability), 0)
QEWL_ENTRY(std::int32_t, QEWL_ReadBACap, (BA_CAPABILITY_WORD* pCapability), (pCapability), 0)
QEWL_ENTRY(std::int32_t, QEWL_SetBACap, (BA_CAPABILITY capability), (capability), 0)
QEWL_ENTRY(std::int32_t, QEWL_WriteBACap, (BA_CAPABILITY_WORD capability), (capability), 0)
QEWL_ENTRY(std::int32_t, QEWL_QueryBATable, (BA_TABLE* pTable), (pTable), 0)
QEWL_ENTRY(std::int32_t, QEWL_AddIMMEBA, (BA_REQUEST request), (request), 0)

// WMM, power save and direct link.
QEWL_ENTRY(std::int32_t, QEWL_QueryAndReadWMMCapability, (WMM_CAPABILITY* pCapability), (pCapability), 0)
QEWL_ENTRY(std::int32_t, QEWL_UpdateWMMEnable, (WMM_CAPABILITY capability), (capability), 0)
QEWL_ENTRY(std::int32_t, QEWL_EnableAPSD, (WMM_CAPABILITY capability), (capability), 0)
QEWL_ENTRY(std::int32_t, QEWL_SetAndWriteAPSDSetting, (WMM_CAPABILITY capability), (capability), 0)
QEWL_ENTRY(std::int32_t, QEWL_EnableDLSetup, (WMM_CAPABILITY capability), (capability), 0)
// Four entries.
QEWL_ENTRY(std::int32_t, QEWL_QueryDLSParameter, (DLS_ENTRY* pEntries), (pEntries), 0)
QEWL_ENTRY(std::int32_t, QEWL_SetDLSParameter, (DLS_ENTRY entry), (entry), 0)
// 128 bytes: 12 hexadecimal digits.
QEWL_ENTRY(std::int32_t, QEWL_ReadWMMMacAddr, (char* pMacText), (pMacText), 0)
QEWL_ENTRY(std::int32_t, QEWL_WriteWMMMacAddr, (const char* pMacText), (pMacText), 0)

// Wi-Fi Protected Setup.
QEWL_ENTRY(std::int32_t, QEWL_SetWPSMode, (WPS_CONFIG config), (config), 0)
// 1 (in the low byte) when the word was read.
QEWL_ENTRY(std::int32_t, QEWL_QueryWPSStatus, (WPS_STATUS* pStatus), (pStatus), 0)
QEWL_ENTRY(std::int32_t, QEWL_QueryWPSHwPbc, (std::int32_t* pPressed), (pPressed), 0)
QEWL_ENTRY(std::int32_t, QEWL_QueryWPSAPChannel, (std::uint8_t* pChannel), (pChannel), 0)
QEWL_ENTRY(std::int32_t, QEWL_QueryWPSProfile, (WPS_CREDENTIAL_TABLE* pTable), (pTable), 0)
QEWL_ENTRY(std::int32_t, QEWL_ReadWPSProfile, (WPS_CONFIG* pConfig, WPS_CREDENTIAL_TABLE* pTable), (pConfig, pTable), 0)
QEWL_ENTRY(std::int32_t, QEWL_WriteWPSProfile, (WPS_CONFIG config, const WPS_CREDENTIAL_TABLE* pTable), (config, pTable), 0)
QEWL_ENTRY(std::int32_t, QEWL_SetWPSProfile, (const WPS_CREDENTIAL_TABLE* pTable), (pTable), 0)
// Returns the flag; pFlag may be null.
QEWL_ENTRY(std::int32_t, QEWL_ReadWPSFlag, (std::int32_t* pFlag), (pFlag), 0)
QEWL_ENTRY(std::int32_t, QEWL_WriteWPSFlag, (std::int32_t bFlag), (bFlag), 0)
QEWL_ENTRY(std::int32_t, QEWL_ConnectWPSProfile, (WPS_CREDENTIAL credential), (credential), 0)
QEWL_ENTRY(std::int32_t, QEWL_WPSDisconnect, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_SetWPSAutoSelect, (std::int32_t bEnable), (bEnable), 0)
QEWL_ENTRY(std::int32_t, QEWL_SetWPSAssociateIE, (std::int32_t bEnable), (bEnable), 0)
QEWL_ENTRY(std::int32_t, QEWL_SetWPSProbeReqIE, (std::int32_t bEnable), (bEnable), 0)
// 0 B/G first, 1 A first, 2 automatic.
QEWL_ENTRY(std::int32_t, QEWL_SetPreferWPSAPPhyType, (std::int32_t nPreference), (nPreference), 0)

// CCX admission control and diagnostics.
QEWL_ENTRY(std::int32_t, QEWL_QueryACMCmd, (ACM_COMMAND* pCommand), (pCommand), 0)
QEWL_ENTRY(std::int32_t, QEWL_SetACMCmd, (ACM_COMMAND command), (command), 0)
QEWL_ENTRY(std::int32_t, QEWL_SetCCXDiagAction, (std::int32_t nAction), (nAction), 0)
QEWL_ENTRY(std::int32_t, QEWL_StartDiagTest, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_StopDiagTest, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_ReadNetConfig, (NET_CONFIG* pConfig), (pConfig), 0)
QEWL_ENTRY(std::int32_t, QEWL_WriteNetConfig, (NET_CONFIG config), (config), 0)

// Single sign-on.
QEWL_ENTRY(std::int32_t, QEWL_ReadSSOInfo, (SSO_PROFILE_INFO* pInfo, const char* pProfileName), (pInfo, pProfileName), 0)
// 0 on success.
QEWL_ENTRY(std::int32_t, QEWL_ReadSSOStatus, (SSO_STATUS* pStatus), (pStatus), -1)
// 128 bytes; 1 on success.
QEWL_ENTRY(std::int32_t, QEWL_ReadSSOCurrProfileName, (char* pProfileName), (pProfileName), 0)
QEWL_ENTRY(std::int32_t, QEWL_WriteSSOSetting, (SSO_SETTING setting), (setting), 0)
QEWL_ENTRY(std::int32_t, QEWL_WriteSSOProfile, (const char* pProfileName), (pProfileName), 0)
QEWL_ENTRY(std::int32_t, QEWL_WriteSSOEnablePersConn, (std::int32_t bPersistent), (bPersistent), 0)
QEWL_ENTRY(std::int32_t, QEWL_WriteSSOReleaseSUP, (), (), 0)
// 0 Windows logon credentials, 1 the profile's, 2 prompt.
QEWL_ENTRY(std::int32_t, QEWL_WriteSSOSavePassword, (std::int32_t nMode), (nMode), 0)
QEWL_ENTRY(std::int32_t, QEWL_ResetSSOFeature, (), (), 0)

// Soft access point and hosted network.
QEWL_ENTRY(std::int32_t, QEWL_ReadExtAPConfig, (EXTAP_CONFIG* pConfig), (pConfig), 0)
QEWL_ENTRY(std::int32_t, QEWL_WriteExtAPConfig, (EXTAP_CONFIG config), (config), 0)
QEWL_ENTRY(std::int32_t, QEWL_InitAPSetting, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_RestoreApSetting, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_HostedNetworkSetup, (EXTAP_CONFIG config), (config), 0)
QEWL_ENTRY(std::int32_t, QEWL_HostedNetworkStopUsing, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_HostedNetworkQuerySettings, (EXTAP_CONFIG* pConfig), (pConfig), 0)
QEWL_ENTRY(std::int32_t, QEWL_HostedNetworkQueryStatus, (HOSTED_NETWORK_STATUS* pStatus), (pStatus), 0)
QEWL_ENTRY(std::int32_t, QEWL_HostedNetworkStartICS, (), (), 0)
QEWL_ENTRY(std::int32_t, QEWL_HostedNetworkStopICS, (), (), 0)
