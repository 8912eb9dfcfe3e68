@echo off
rem Installs the Tarn Live Virtual Camera on 64-bit Windows.
rem Camprep starts this as "inst64.bat TarnLiveVirtualCamera.inf" and waits for it.
rem DEVPLANT creates the root-enumerated device Root\TarnLiveVirtualCamera and
rem installs the INF's driver on it; it reports failures itself.
setlocal
set INF=%~1
if "%INF%"=="" set INF=TarnLiveVirtualCamera.inf
if not exist "%~dp0%INF%" (
  echo %~nx0: %INF% is missing beside the script
  exit /b 2
)
"%~dp0DEVPLANT.exe" "%~dp0%INF%" Root\TarnLiveVirtualCamera
exit /b %ERRORLEVEL%
