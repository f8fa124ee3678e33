-- Tables of the packaged sensor catalogue, as the application creates them when absent.
create table if not exists Sensors (id integer primary key, model text, manufacturer text, description text, sdi12 integer, analog integer, digital integer, other integer, kyrex integer, quavon3 integer, pexar integer, qv3Sdi integer, kyrex100 integer, kyrex500 integer, sensorImage text, qv3lite integer);
create table if not exists SensorImages (id integer primary key, name text, image blob);
create table if not exists IconImages (id integer primary key, name text, image blob);
create table if not exists KyrexMeasurementTemplates (id integer primary key, sensorId integer, paramName text, interface text, units text, setup text, wiringDiagramName text, iconName text);
create table if not exists KyrexWiringDiagrams (id integer primary key, name text, image blob);
create table if not exists Qv3MeasurementTemplates (id integer primary key, sensorId integer, paramName text, interface text, setup text, wiringDiagramName text, iconName text);
create table if not exists Qv3WiringDiagrams (id integer primary key, name text, image blob);
create table if not exists Qv3SdiWiringDiagrams (id integer primary key, name text, image blob);
create table if not exists Qv3LITEWiringDiagrams (id integer primary key, name text, image blob);
create table if not exists Kyrex100WiringDiagrams (id integer primary key, name text, image blob);
create table if not exists Kyrex500WiringDiagrams (id integer primary key, name text, image blob);
create table TemplateSource (sensorId integer, paramName text, interface text, units text, measType text, subType text, sdiCommand text, sdiParam text, slope text, offset text, wiringDiagramName text, iconName text);
